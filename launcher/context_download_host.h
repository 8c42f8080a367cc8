// The launcher context as the download manager sees it: settings, overrides, statistics, the
// main window and telemetry. Worker thread.
#pragma once

#include "update/download_host.h"

class LauncherContext;

class ContextDownloadHost : public DownloadHost {
 public:
  explicit ContextDownloadHost(LauncherContext& context) : context_(context) {}

  SpeedLimit GetSpeedLimit(int mode) override;
  EndpointOverrides GetEndpointOverrides() override;
  bool UseWebExtraParam() override;
  DownloadLog GetDownloadLog() override;
  void SetDownloadLog(const DownloadLog& log) override;
  void PostToMainWindow(uint32_t message, int64_t wParam, int64_t lParam) override;
  void ReportLauncherEvent(const std::string& printInfo, const std::string& speed,
                           const std::string& size, const std::string& actionType,
                           const std::string& step) override;
  void ReportLauncherDetail(const std::string& actionId, const std::string& speed,
                            const std::string& size, const std::string& time) override;
  void ReportActivity(const std::string& eventName, const std::string& speed,
                      const std::string& size, const std::string& time) override;

 private:
  LauncherContext& context_;  // borrowed; the process-wide context outlives the worker
};
