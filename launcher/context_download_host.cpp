/*
 * Adapts the launcher context to the interface the download manager calls. Each call is forwarded
 * at once and nothing is cached here, so changed settings show at the next query. Values are
 * converted on the way between the context's own records and the nested ones of DownloadHost that
 * share their names.
 */
#include "launcher/context_download_host.h"

#include "launcher/launcher_context.h"

DownloadHost::SpeedLimit ContextDownloadHost::GetSpeedLimit(int mode) {
  // One copy is taken, so the switch and the speed come from the same state of the settings.
  const EnvConfig config = context_.GetEnvConfig();
  // Mode 1 is the pre-download; each other value gets the ordinary download's limit.
  if (mode == 1) return SpeedLimit{config.predlcLimit, config.predlcSpeed};
  return SpeedLimit{config.downloadLimit, config.downloadSpeed};
}

DownloadHost::EndpointOverrides ContextDownloadHost::GetEndpointOverrides() {
  // The leading :: picks the context's type; the plain name here means DownloadHost's nested one.
  const ::EndpointOverrides& overrides = context_.endpointOverrides;
  return EndpointOverrides{overrides.GateURLs, overrides.DlcURLs, overrides.TrackURL};
}

bool ContextDownloadHost::UseWebExtraParam() { return context_.useWebExtraParam; }

DownloadHost::DownloadLog ContextDownloadHost::GetDownloadLog() {
  const ::DownloadLog log = context_.GetDownloadLog();
  return DownloadLog{static_cast<int64_t>(log.downloadSize),
                     static_cast<int64_t>(log.downloadSpeed),
                     static_cast<int64_t>(log.downloadTime)};
}

// Starts from the stored log, so firstInstall and downloadVersion survive; no file is written
// here.
void ContextDownloadHost::SetDownloadLog(const DownloadLog& counters) {
  ::DownloadLog log = context_.GetDownloadLog();
  // A negative counter is stored as 0; cast directly, -1 would become 18446744073709551615.
  log.downloadSize = static_cast<uint64_t>(std::max<int64_t>(counters.downloadSize, 0));
  log.downloadSpeed = static_cast<uint64_t>(std::max<int64_t>(counters.downloadSpeed, 0));
  log.downloadTime = static_cast<uint64_t>(std::max<int64_t>(counters.downloadTime, 0));
  context_.SetDownloadLog(log);
}

void ContextDownloadHost::PostToMainWindow(uint32_t message, int64_t wParam, int64_t lParam) {
  context_.PostToMainWindow(message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

void ContextDownloadHost::ReportLauncherEvent(const std::string& printInfo,
                                              const std::string& speed, const std::string& size,
                                              const std::string& actionType,
                                              const std::string& step) {
  context_.telemetry.ReportLauncherEvent(printInfo, speed, size, actionType, step, true);
}

void ContextDownloadHost::ReportLauncherDetail(const std::string& actionId,
                                               const std::string& speed, const std::string& size,
                                               const std::string& time) {
  context_.telemetry.ReportLauncherDetail(actionId, speed, size, time);
}

void ContextDownloadHost::ReportActivity(const std::string& eventName, const std::string& speed,
                                         const std::string& size, const std::string& time) {
  context_.telemetry.ReportActivity(eventName, speed, size, time);
}
