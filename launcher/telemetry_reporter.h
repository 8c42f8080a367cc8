// The five telemetry operations of the launcher context. Each may be called from any thread:
// it copies its arguments into a task and posts it to the worker thread; the task gathers the
// other values of the event there, builds the text and hands it to the download manager, which
// sends it at once or queues it. Nothing comes back to the caller, and a send that fails is the
// download manager's to handle. The track URL carries an access token: no text that holds it is
// ever logged here.
#pragma once

#include <functional>
#include <string>

#include "launcher/telemetry_inputs.h"

class DownloadManager;

class TelemetryReporter {
 public:
  // Posts a task to the worker thread; false when the worker has no message loop, and the task
  // is then dropped unrun.
  using PostToWorker = std::function<bool(std::function<void()> task)>;
  // Reads the context, settings and system values of an event; called on the worker thread.
  // The reporter itself adds the download statistics of the download manager.
  using GatherInputs = std::function<TelemetryInputs()>;

  // `downloads` and this reporter must outlive every task posted to the worker.
  TelemetryReporter(PostToWorker post, GatherInputs gather, DownloadManager& downloads);

  void ReportUiClick(std::string uitype, std::string action);
  void ReportLauncherDetail(std::string actionId, std::string speed, std::string size,
                            std::string downloadTime);
  void ReportActivity(std::string eventName, std::string value1, std::string value2,
                      std::string value3);
  void ReportLauncherEvent(std::string printInfo, std::string speed, std::string size,
                           std::string actionType, std::string step, bool sendNow);
  void ReportSettingEvent(std::string ifAutostart, std::string closeSet, int installSpeedLimit,
                          int preInstallSpeedLimit);

 private:
  // The inputs of an event built now, on the worker thread.
  TelemetryInputs CurrentInputs() const;

  PostToWorker post_;
  GatherInputs gather_;
  DownloadManager& downloads_;  // borrowed; used on the worker thread only
};
