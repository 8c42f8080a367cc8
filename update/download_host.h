#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the download manager needs from the application: settings, endpoint overrides, the
// download statistics record, the main window and telemetry. The launcher context implements
// it; tests implement it with a recording double. Called on the worker thread only.
class DownloadHost {
 public:
  struct SpeedLimit {
    bool enabled = false;
    int speed = 0;  // setting units; bytes per second = speed x 204
  };
  struct EndpointOverrides {
    std::vector<std::string> gateUrls;  // "GateURLs"; empty: the built-in directory list
    std::vector<std::string> dlcUrls;   // "DlcURLs"; empty: the directory answer's list
    std::string trackUrl;               // "TrackURL"; empty: the built-in track endpoint
  };
  struct DownloadLog {
    int64_t downloadSize = 0;
    int64_t downloadSpeed = 0;
    int64_t downloadTime = 0;
  };

  virtual ~DownloadHost() = default;

  // The game download (mode 0: downloadLimit, downloadSpeed) or pre-download (mode 1:
  // predlcLimit, predlcSpeed) limit of the settings.
  virtual SpeedLimit GetSpeedLimit(int mode) = 0;
  virtual EndpointOverrides GetEndpointOverrides() = 0;
  // The directory answer's "UseWebExtraParam" flag: file URLs get a cache-busting query.
  virtual bool UseWebExtraParam() = 0;
  virtual DownloadLog GetDownloadLog() = 0;
  virtual void SetDownloadLog(const DownloadLog& log) = 0;
  virtual void PostToMainWindow(uint32_t message, int64_t wParam, int64_t lParam) = 0;
  virtual void ReportLauncherEvent(const std::string& printInfo, const std::string& speed,
                                   const std::string& size, const std::string& actionType,
                                   const std::string& step) = 0;
  virtual void ReportLauncherDetail(const std::string& actionId, const std::string& speed,
                                    const std::string& size, const std::string& time) = 0;
  virtual void ReportActivity(const std::string& eventName, const std::string& speed,
                              const std::string& size, const std::string& time) = 0;
};
