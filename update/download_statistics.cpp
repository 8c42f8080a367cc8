#include "update/download_statistics.h"

#include <algorithm>
#include <cstdio>

void DownloadStatistics::ResetSpeed(uint32_t now) {
  currentSpeed = 0;
  minSpeed = kNoMinSpeed;
  maxSpeed = 0;
  slowestPath.clear();
  statBytes = 0;
  startTick = now;
}

void DownloadStatistics::ResetAll(uint32_t now) {
  totalBytes = 0;
  downloadedBytes = 0;
  speedSamples.clear();
  lastProgressTick = 0;
  lastStatsTick = 0;
  ResetSpeed(now);
}

void DownloadStatistics::CountBytes(int64_t n) {
  downloadedBytes = std::max<int64_t>(0, downloadedBytes + n);
}

bool DownloadStatistics::TakeProgressTurn(uint32_t pumpTick, bool paused) {
  if (paused) return false;
  if (pumpTick - lastProgressTick < 1000 && downloadedBytes < totalBytes) return false;
  lastProgressTick = pumpTick;
  return true;
}

bool DownloadStatistics::AddSample(double bytesPerSecond, uint32_t pumpTick, bool paused,
                                   size_t runningTransfers, int64_t& remainingSeconds,
                                   int64_t& speed) {
  speedSamples.push_back(bytesPerSecond);
  while (speedSamples.size() > kSampleWindow) speedSamples.pop_front();
  if (paused || pumpTick - lastStatsTick < 1000) return false;
  lastStatsTick = pumpTick;

  int64_t sum = 0;
  for (double sample : speedSamples) sum += static_cast<int32_t>(sample);
  speed = sum / static_cast<int64_t>(speedSamples.size()) *
          static_cast<int64_t>(std::max<size_t>(1, runningTransfers));
  remainingSeconds =
      (totalBytes >= downloadedBytes && speed > 0) ? (totalBytes - downloadedBytes) / speed : 0;
  currentSpeed = speed;
  if (speed < minSpeed && speedSamples.size() > kMinSamplesForMinimum) {
    minSpeed = speed;
    slowestPath = currentPath;
  }
  if (speed > maxSpeed) maxSpeed = speed;
  statBytes = downloadedBytes;
  return true;
}

bool DownloadStatistics::Measure(uint32_t now, int64_t base, Report& out) const {
  if (currentSpeed <= 0) return false;
  out.seconds = static_cast<uint32_t>(static_cast<float>(now - startTick) * 0.001f);
  const int64_t fetched = statBytes - base;
  out.speed = out.seconds != 0 ? fetched / out.seconds : currentSpeed;
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(out.speed) / (1 << 20));
  out.speedText = text;
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(fetched) / (1 << 30));
  out.sizeText = text;
  return true;
}
