#include "launcher/telemetry_event_builder.h"

#include <json/json.h>

#include <cstdio>

#include "base/query_string_builder.h"
#include "base/version_texts.h"

namespace {

constexpr const char* kGameId = "10043";
constexpr const char* kAppId = "com.veltorgames.tav.pc.cn";

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string FormatFixed3(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
  return buffer;
}

// Bytes per second in units of 2^20 bytes per second, through single precision.
std::string SpeedText(int64_t bytesPerSecond) {
  return FormatFixed3(static_cast<float>(bytesPerSecond) * (1.0f / 1048576.0f));
}

// The free bytes in units of 2^30 bytes; an unreadable volume reports -1.
std::string CapacityText(const std::optional<int64_t>& freeBytes) {
  if (!freeBytes) return FormatFixed3(-1.0f);
  return FormatFixed3(static_cast<float>(*freeBytes) * (1.0f / 1073741824.0f));
}

// One line, no indentation, non-ASCII text as raw UTF-8.
std::string WriteOneLine(const Json::Value& event) {
  Json::StreamWriterBuilder builder;
  builder["emitUTF8"] = true;
  builder["indentation"] = "";
  return Json::writeString(builder, event);
}

Json::Value StartEvent(const char* logType) {
  Json::Value event(Json::objectValue);
  event["log_type"] = logType;
  event["game_id"] = kGameId;
  return event;
}

void AddDateTime(Json::Value& event, const TelemetryInputs& inputs) {
  event["event_date"] = inputs.utcDate;
  event["event_time"] = inputs.utcDate + " " + inputs.utcTime;
}

void AddSpeedStats(Json::Value& event, const TelemetryInputs& inputs) {
  event["lowest_speed"] = SpeedText(inputs.minSpeed);
  event["highest_speed"] = SpeedText(inputs.maxSpeed);
  event["lowest_speed_location"] = inputs.slowestPath;
}

bool CarriesStatistics(const std::string& actionId) {
  return actionId == "15" || actionId == "17" || actionId == "22";
}

bool CarriesEventValues(const std::string& eventName) {
  return eventName == "click_launch_pause_game" || eventName == "download_game_finish" ||
         eventName == "update_game_finish";
}

// "1" when a newer version waits for pre-download and the game runs (or is being started), "0"
// when it waits and the game does not run, "-1" when nothing newer waits.
std::string InstallPlayFlag(const TelemetryInputs& inputs, bool startsGame) {
  if (inputs.preDownloadVersion.empty()) return "-1";
  if (CompareVersions(inputs.preDownloadVersion, inputs.localGameVersion,
                      inputs.targetGameVersion) != kVersionNewer) {
    return "-1";
  }
  if (startsGame) return "1";
  return inputs.isGameRunning && inputs.isGameRunning() ? "1" : "0";
}

}  // namespace

std::string TelemetryEventBuilder::UiClick(const std::string& uitype,
                                           const std::string& action) const {
  Json::Value event = StartEvent("tzvanepcstarteruiclick");
  event["pc_id"] = inputs_.deviceId;
  event["uitype"] = uitype;
  event["action"] = LowerAscii(action);
  AddDateTime(event, inputs_);
  return WriteOneLine(event);
}

std::string TelemetryEventBuilder::LauncherDetail(const std::string& actionId,
                                                  const std::string& speed, const std::string& size,
                                                  const std::string& downloadTime) const {
  Json::Value event = StartEvent("tzvanepclauncherdetail");
  event["idfa"] = inputs_.machineGuid;
  event["machine_guid"] = inputs_.machineGuid;
  event["channel"] = inputs_.gid;
  event["game_version"] = inputs_.localGameVersion;
  event["download_game_version"] = inputs_.targetGameVersion;
  event["language"] = inputs_.languageCode;
  event["cpu"] = inputs_.cpuName;
  event["system_type"] = "win";
  event["system_ver"] = inputs_.systemVersion;
  event["action_id"] = actionId;
  if (inputs_.country) event["country"] = *inputs_.country;
  if (CarriesStatistics(actionId)) {
    event["speed"] = speed;
    event["size"] = size;
    event["download_time"] = downloadTime;
    AddSpeedStats(event, inputs_);
  }
  AddDateTime(event, inputs_);
  return WriteOneLine(event);
}

std::string TelemetryEventBuilder::LauncherEvent(const std::string& printInfo,
                                                 const std::string& speed, const std::string& size,
                                                 const std::string& actionType,
                                                 const std::string& step) const {
  const std::string lowerStep = LowerAscii(step);
  const bool preInstall = lowerStep == "pre_install";
  const bool startsGame = preInstall && printInfo == "rungame";

  Json::Value event = StartEvent("tzvanepclauncher");
  event["pc_id"] = inputs_.deviceId;
  event["action_type"] = LowerAscii(actionType);
  event["step"] = lowerStep;
  AddDateTime(event, inputs_);
  event["language"] = inputs_.languageCode;
  event["install_game_path"] = inputs_.gamePath;
  event["install_launcher_path"] = inputs_.launcherDir;
  event["speed"] = speed;
  event["limit_speed"] = std::to_string(inputs_.downloadSpeed);
  event["size"] = size;
  event["ip"] = inputs_.localIp;
  event["system_language"] = inputs_.systemLanguage;
  event["system"] = inputs_.productName;
  AddSpeedStats(event, inputs_);
  event["game_version"] = inputs_.localGameVersion;
  event["download_game_version"] = inputs_.remoteVersion;
  event["left_capacity"] = CapacityText(inputs_.freeBytes);
  if (preInstall) event["if_install_play"] = InstallPlayFlag(inputs_, startsGame);
  event["print_info"] = startsGame ? std::string() : printInfo;
  return WriteOneLine(event);
}

std::string TelemetryEventBuilder::SettingEvent(const std::string& ifAutostart,
                                                const std::string& closeSet, int installSpeedLimit,
                                                int preInstallSpeedLimit) const {
  Json::Value event = StartEvent("tzvanepcstartersetting");
  event["pc_id"] = inputs_.deviceId;
  event["language"] = inputs_.languageCode;
  if (!ifAutostart.empty()) event["if_autostart"] = ifAutostart;
  if (!closeSet.empty()) event["close_set"] = closeSet;
  event["install_speed_limit"] = std::to_string(installSpeedLimit);
  event["pre_install_speed_limit"] = std::to_string(preInstallSpeedLimit);
  AddDateTime(event, inputs_);
  return WriteOneLine(event);
}

std::string TelemetryEventBuilder::ActivityQuery(const std::string& eventName,
                                                 const std::string& value1,
                                                 const std::string& value2,
                                                 const std::string& value3) const {
  QueryStringBuilder query;
  query.Add("activity_kind", "pc_starter");
  query.Add("uuid", inputs_.machineGuid);
  query.Add("gid", inputs_.gid);
  query.Add("app_version", inputs_.localGameVersion);
  query.Add("app_id", kAppId);
  query.Add("app_name", kAppId);
  query.Add("package_name", kAppId);
  query.Add("created_at", std::to_string(inputs_.unixSeconds));
  query.Add("store", "pc");
  query.Add("game_id", kGameId);
  query.Add("ip_address", inputs_.localIp);
  query.Add("language", inputs_.languageCode);
  query.Add("os_version", inputs_.systemVersion);
  query.Add("event_name", eventName);
  if (CarriesEventValues(eventName)) {
    query.Add("event_value1", value1);
    query.Add("event_value2", value2);
    query.Add("event_value3", value3);
  }
  query.Add("cpu_type", inputs_.cpuName);
  return query.Text();
}
