#include "launcher/telemetry_reporter.h"

#include <utility>

#include "launcher/telemetry_event_builder.h"
#include "update/download_manager.h"

TelemetryReporter::TelemetryReporter(PostToWorker post, GatherInputs gather,
                                     DownloadManager& downloads)
    : post_(std::move(post)), gather_(std::move(gather)), downloads_(downloads) {}

TelemetryInputs TelemetryReporter::CurrentInputs() const {
  TelemetryInputs inputs = gather_();
  inputs.minSpeed = downloads_.stats.minSpeed;
  inputs.maxSpeed = downloads_.stats.maxSpeed;
  inputs.slowestPath = downloads_.stats.slowestPath;
  return inputs;
}

void TelemetryReporter::ReportUiClick(std::string uitype, std::string action) {
  post_([this, uitype = std::move(uitype), action = std::move(action)] {
    const TelemetryInputs inputs = CurrentInputs();
    downloads_.PostJson(TelemetryEventBuilder(inputs).UiClick(uitype, action), downloads_.trackUrl,
                        false);
  });
}

void TelemetryReporter::ReportLauncherDetail(std::string actionId, std::string speed,
                                             std::string size, std::string downloadTime) {
  post_([this, actionId = std::move(actionId), speed = std::move(speed), size = std::move(size),
         downloadTime = std::move(downloadTime)] {
    const TelemetryInputs inputs = CurrentInputs();
    downloads_.SendJson(
        TelemetryEventBuilder(inputs).LauncherDetail(actionId, speed, size, downloadTime),
        downloads_.trackUrl);
  });
}

void TelemetryReporter::ReportActivity(std::string eventName, std::string value1,
                                       std::string value2, std::string value3) {
  post_([this, eventName = std::move(eventName), value1 = std::move(value1),
         value2 = std::move(value2), value3 = std::move(value3)] {
    const TelemetryInputs inputs = CurrentInputs();
    downloads_.PostJson(
        TelemetryEventBuilder(inputs).ActivityQuery(eventName, value1, value2, value3),
        downloads_.GetActivityUrl(), true);
  });
}

void TelemetryReporter::ReportLauncherEvent(std::string printInfo, std::string speed,
                                            std::string size, std::string actionType,
                                            std::string step, bool sendNow) {
  post_([this, printInfo = std::move(printInfo), speed = std::move(speed), size = std::move(size),
         actionType = std::move(actionType), step = std::move(step), sendNow] {
    const TelemetryInputs inputs = CurrentInputs();
    downloads_.PostJson(
        TelemetryEventBuilder(inputs).LauncherEvent(printInfo, speed, size, actionType, step),
        downloads_.trackUrl, sendNow);
  });
}

void TelemetryReporter::ReportSettingEvent(std::string ifAutostart, std::string closeSet,
                                           int installSpeedLimit, int preInstallSpeedLimit) {
  post_([this, ifAutostart = std::move(ifAutostart), closeSet = std::move(closeSet),
         installSpeedLimit, preInstallSpeedLimit] {
    const TelemetryInputs inputs = CurrentInputs();
    downloads_.PostJson(TelemetryEventBuilder(inputs).SettingEvent(
                            ifAutostart, closeSet, installSpeedLimit, preInstallSpeedLimit),
                        downloads_.trackUrl, false);
  });
}
