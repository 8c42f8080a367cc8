#include "launcher/telemetry_event_builder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "tests/launcher/telemetry_fixture.h"

namespace {

Json::Value Parse(const std::string& text) {
  Json::Value root;
  std::string errors;
  std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << text;
  return root;
}

TEST(TelemetryEventBuilder, BuildsTheExactTextOfEachKind) {
  const TelemetryInputs inputs = FixedTelemetryInputs();
  const TelemetryEventBuilder build(inputs);
  EXPECT_EQ(build.UiClick("Click_Button", "INSTALL"), kExpectedUiClick);
  EXPECT_EQ(build.LauncherDetail("15", "2.250", "1.500", "42"), kExpectedLauncherDetail);
  EXPECT_EQ(build.LauncherEvent("", "2.250", "1.500", "PAUSE", ""), kExpectedLauncherEvent);
  EXPECT_EQ(build.SettingEvent("0", "1", 300, 0), kExpectedSettingEvent);
  EXPECT_EQ(build.ActivityQuery("click_launch_pause_game", "2.250", "1.500", "42"),
            kExpectedActivity);
}

TEST(TelemetryEventBuilder, DetailCarriesStatisticsOnlyForTheStatisticsActions) {
  const TelemetryInputs inputs = FixedTelemetryInputs();
  const std::vector<std::pair<std::string, bool>> cases = {
      {"15", true},   {"17", true}, {"22", true}, {"13", false},
      {"150", false}, {"1", false}, {"", false},  {" 15", false}};
  for (const auto& [actionId, withStats] : cases) {
    SCOPED_TRACE(actionId);
    const Json::Value event =
        Parse(TelemetryEventBuilder(inputs).LauncherDetail(actionId, "1", "2", "3"));
    for (const char* member : {"speed", "size", "download_time", "lowest_speed", "highest_speed",
                               "lowest_speed_location"}) {
      EXPECT_EQ(event.isMember(member), withStats) << member;
    }
    EXPECT_EQ(event["action_id"].asString(), actionId);
    EXPECT_FALSE(event.isMember("pc_id"));
  }
}

TEST(TelemetryEventBuilder, LeavesOutWhatTheSystemCannotTell) {
  TelemetryInputs inputs = FixedTelemetryInputs();
  inputs.country.reset();
  inputs.freeBytes.reset();
  EXPECT_FALSE(
      Parse(TelemetryEventBuilder(inputs).LauncherDetail("13", "", "", "")).isMember("country"));
  EXPECT_EQ(Parse(TelemetryEventBuilder(inputs).LauncherEvent("", "", "", "", ""))["left_capacity"],
            "-1.000");
}

TEST(TelemetryEventBuilder, PreInstallStepReportsWhetherTheGameRunsBesideANewerVersion) {
  struct Case {
    const char* name;
    std::string step;
    std::string printInfo;
    std::string preDownloadVersion;
    bool gameRuns;
    const char* installPlay;  // null: member absent
    std::string sentPrintInfo;
    bool probeAsked;
  };
  const std::vector<Case> cases = {
      {"no pre-download version", "pre_install", "x", "", true, "-1", "x", false},
      {"pre-download not newer", "pre_install", "x", "1_2_3", true, "-1", "x", false},
      {"the game is being started", "pre_install", "rungame", "1_2_4", false, "1", "", false},
      {"capital step counts", "PRE_INSTALL", "rungame", "1_2_4", false, "1", "", false},
      {"game running", "pre_install", "panel", "1_2_4", true, "1", "panel", true},
      {"game not running", "pre_install", "panel", "1_2_4", false, "0", "panel", true},
      {"rungame in other case is plain text", "pre_install", "RunGame", "1_2_4", false, "0",
       "RunGame", true},
      {"rungame at another step", "install", "rungame", "1_2_4", true, nullptr, "rungame", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TelemetryInputs inputs = FixedTelemetryInputs();
    inputs.preDownloadVersion = c.preDownloadVersion;
    bool asked = false;
    inputs.isGameRunning = [&] {
      asked = true;
      return c.gameRuns;
    };
    const Json::Value event =
        Parse(TelemetryEventBuilder(inputs).LauncherEvent(c.printInfo, "", "", "", c.step));
    if (c.installPlay) {
      EXPECT_EQ(event["if_install_play"].asString(), c.installPlay);
    } else {
      EXPECT_FALSE(event.isMember("if_install_play"));
    }
    EXPECT_EQ(event["step"].asString(), c.step == "install" ? "install" : "pre_install");
    EXPECT_EQ(event["print_info"].asString(), c.sentPrintInfo);
    EXPECT_EQ(asked, c.probeAsked);
  }
}

TEST(TelemetryEventBuilder, SettingEventLeavesOutUnchangedChoices) {
  const TelemetryInputs inputs = FixedTelemetryInputs();
  const Json::Value event = Parse(TelemetryEventBuilder(inputs).SettingEvent("", "", 0, 120));
  EXPECT_FALSE(event.isMember("if_autostart"));
  EXPECT_FALSE(event.isMember("close_set"));
  EXPECT_EQ(event["pre_install_speed_limit"].asString(), "120");
}

TEST(TelemetryEventBuilder, ActivityValuesOnlyForTheThreeStatisticsEvents) {
  const TelemetryInputs inputs = FixedTelemetryInputs();
  const TelemetryEventBuilder build(inputs);
  const std::string capital = build.ActivityQuery("Click_Launch_Pause_Game", "1", "2", "3");
  EXPECT_EQ(capital.find("event_value"), std::string::npos);
  EXPECT_NE(build.ActivityQuery("download_game_finish", "", "", "")
                .find("&event_value1=&event_value2=&event_value3=&cpu_type="),
            std::string::npos);
  EXPECT_NE(build.ActivityQuery("update_game_finish", "a", "b", "c").find("&event_value3=c&"),
            std::string::npos);
}

TEST(TelemetryEventBuilder, OutsideTextCannotAddActivityParameters) {
  TelemetryInputs inputs = FixedTelemetryInputs();
  inputs.gid = "x&store=fake";
  inputs.systemVersion = "1.0 \xe4\xb8\xad=";
  const std::string query = TelemetryEventBuilder(inputs).ActivityQuery("a&b=c", "", "", "");
  EXPECT_NE(query.find("&gid=x%26store%3Dfake&"), std::string::npos) << query;
  EXPECT_NE(query.find("&os_version=1.0%20%E4%B8%AD%3D&"), std::string::npos) << query;
  EXPECT_NE(query.find("&event_name=a%26b%3Dc&"), std::string::npos) << query;
  EXPECT_EQ(query.find("store=fake"), std::string::npos);
}

}  // namespace
