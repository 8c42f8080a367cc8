#pragma once

#include <cstdint>
#include <deque>
#include <string>

// Speed and progress figures of the current download. Worker thread only; every time value is
// a millisecond tick passed in by the caller.
class DownloadStatistics {
 public:
  static constexpr int64_t kNoMinSpeed = 100000000000;
  static constexpr size_t kSampleWindow = 60;
  static constexpr size_t kMinSamplesForMinimum = 30;

  // What a telemetry report of the download says.
  struct Report {
    int64_t speed = 0;      // bytes per second
    uint32_t seconds = 0;   // since startTick
    std::string speedText;  // MB/s, "%.3f"
    std::string sizeText;   // GB, "%.3f"
  };

  // Clears the speed figures and restarts the clock (startTick := now).
  void ResetSpeed(uint32_t now);
  // Everything back to zero for a new download.
  void ResetAll(uint32_t now);
  void ClearSamples() { speedSamples.clear(); }

  // downloadedBytes += n, never below 0.
  void CountBytes(int64_t n);
  // True when a DownloadProgress message is due; takes the turn (lastProgressTick := pumpTick).
  [[nodiscard]] bool TakeProgressTurn(uint32_t pumpTick, bool paused);
  // Adds one transfer's speed. True when a DownloadSpeed message is due, with its values.
  [[nodiscard]] bool AddSample(double bytesPerSecond, uint32_t pumpTick, bool paused,
                               size_t runningTransfers, int64_t& remainingSeconds, int64_t& speed);
  // The figures for a report of the bytes fetched since base; false while currentSpeed is 0.
  [[nodiscard]] bool Measure(uint32_t now, int64_t base, Report& out) const;

  int64_t totalBytes = 0;
  int64_t downloadedBytes = 0;
  int64_t currentSpeed = 0;
  int64_t minSpeed = kNoMinSpeed;
  int64_t maxSpeed = 0;
  int64_t statBytes = 0;
  std::string slowestPath;
  std::string currentPath;
  uint32_t lastProgressTick = 0;
  std::deque<double> speedSamples;
  uint32_t lastStatsTick = 0;
  uint32_t startTick = 0;
};
