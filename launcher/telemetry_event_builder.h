// Builds the texts of the five telemetry events from their arguments and one TelemetryInputs
// record: four JSON objects for the track endpoint and one query string for the activity
// callback. Pure: it reads nothing but the record (and, for the pre-download rule, its game
// probe), so the texts are fixed for fixed inputs.
#pragma once

#include <string>

#include "launcher/telemetry_inputs.h"

class TelemetryEventBuilder {
 public:
  explicit TelemetryEventBuilder(const TelemetryInputs& inputs) : inputs_(inputs) {}

  std::string UiClick(const std::string& uitype, const std::string& action) const;
  std::string LauncherDetail(const std::string& actionId, const std::string& speed,
                             const std::string& size, const std::string& downloadTime) const;
  std::string LauncherEvent(const std::string& printInfo, const std::string& speed,
                            const std::string& size, const std::string& actionType,
                            const std::string& step) const;
  std::string SettingEvent(const std::string& ifAutostart, const std::string& closeSet,
                           int installSpeedLimit, int preInstallSpeedLimit) const;
  std::string ActivityQuery(const std::string& eventName, const std::string& value1,
                            const std::string& value2, const std::string& value3) const;

 private:
  const TelemetryInputs& inputs_;
};
