// The files of the save folder: settings, statistics, endpoint overrides and the gid, read
// with their defaults and type checks, written back, and read again by a fresh start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/font_installer.h"
#include "base/launcher_dirs.h"
#include "context_fixture.h"
#include "launcher/launcher_context.h"
#include "ui/window/global_resources.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SaveFolderTest : public ContextTest {
 protected:
  void SetUp() override { std::filesystem::create_directories(SaveFile("")); }

  std::filesystem::path SaveFile(const std::string& name) const {
    return root_.path() / "launcher" / "save" / name;
  }
  void WriteSave(const std::string& name, const std::string& content) const {
    std::ofstream(SaveFile(name), std::ios::binary) << content;
  }

  LauncherContext& context_ = LauncherContext::GetInstance();
};

// --- EnvConfig.json ---------------------------------------------------------------------------

TEST_F(SaveFolderTest, UnreadableSettingsFilesChangeNothing) {
  EnvConfig before;
  before.gamePath = L"/kept";
  before.downloadSpeed = 77;
  for (const char* content : {"", "   ", "{\"languageType\": 3", "[1, 2]", "\"text\"", "null"}) {
    SCOPED_TRACE(content);
    context_.SetEnvConfig(before);
    WriteSave("EnvConfig.json", content);
    EXPECT_FALSE(context_.LoadEnvConfig());
    EXPECT_EQ(context_.GetEnvConfig(), before);
  }
  std::filesystem::remove(SaveFile("EnvConfig.json"));
  EXPECT_FALSE(context_.LoadEnvConfig());
  EXPECT_EQ(context_.GetEnvConfig(), before);
}

TEST_F(SaveFolderTest, SettingsKeysOfTheWrongTypeKeepTheirValuesAndTheRestIsRead) {
  WriteSave("EnvConfig.json", R"({
    "languageType": "2", "closeToHide": 1, "downloadLimit": true, "downloadSpeed": 2048.0,
    "predlcLimit": null, "predlcSpeed": 2048.5, "automaticStart": [true],
    "gamePath": "/games/\u6e38\u620f", "unknown": 5 })");
  ASSERT_TRUE(context_.LoadEnvConfig());
  EnvConfig expected;
  expected.downloadLimit = true;
  expected.downloadSpeed = 2048;
  expected.gamePath = L"/games/\u6e38\u620f";
  EXPECT_EQ(context_.GetEnvConfig(), expected);

  // Integers outside the signed 32-bit range are no integers of the settings.
  WriteSave("EnvConfig.json", R"({"languageType": 4294967296, "downloadSpeed": -2147483648})");
  ASSERT_TRUE(context_.LoadEnvConfig());
  EXPECT_EQ(context_.GetEnvConfig().languageType, 0);
  EXPECT_EQ(context_.GetEnvConfig().downloadSpeed, -2147483648);
}

TEST_F(SaveFolderTest, SettingsRoundTripWithEveryKeyInTabbedSortedForm) {
  EnvConfig saved;
  saved.languageType = 17;
  saved.gamePath = L"/home/u/\u6e38\u620f \"x\"";
  saved.closeToHide = true;
  saved.downloadLimit = true;
  saved.downloadSpeed = 12;
  saved.predlcLimit = true;
  saved.predlcSpeed = 34;
  saved.automaticStart = true;
  saved.languageCode = "ms";
  context_.SetEnvConfig(saved);
  context_.SaveEnvConfig();

  const std::string text = ReadAll(SaveFile("EnvConfig.json"));
  EXPECT_EQ(text.rfind("{\n\t\"automaticStart\" : true,\n\t\"closeToHide\" : true,", 0), 0u)
      << text;
  EXPECT_EQ(text.find("languageCode"), std::string::npos);

  context_.SetEnvConfig(EnvConfig());
  ASSERT_TRUE(context_.LoadEnvConfig());
  EnvConfig expected = saved;
  expected.languageCode = "en";  // derived at run time, never stored
  EXPECT_EQ(context_.GetEnvConfig(), expected);

  // The same path written as plain UTF-8 reads back the same.
  WriteSave("EnvConfig.json", "{\"gamePath\": \"/home/u/\xe6\xb8\xb8\xe6\x88\x8f \\\"x\\\"\"}");
  context_.SetEnvConfig(EnvConfig());
  ASSERT_TRUE(context_.LoadEnvConfig());
  EXPECT_EQ(context_.GetEnvConfig().gamePath, saved.gamePath);
}

// --- Log.json ---------------------------------------------------------------------------------

TEST_F(SaveFolderTest, StatisticsReadOnlyNonNegativeWholeCountsAndRoundTrip) {
  WriteSave("Log.json", R"({"firstInstall": 0, "downloadSize": -5, "downloadSpeed": 1024.0,
    "downloadTime": 18446744073709551615, "downloadVersion": 7})");
  ASSERT_TRUE(context_.LoadDownloadLog());
  DownloadLog expected;
  expected.downloadSpeed = 1024;
  expected.downloadTime = 18446744073709551615ull;
  EXPECT_EQ(context_.GetDownloadLog(), expected);

  DownloadLog saved;
  saved.firstInstall = false;
  saved.downloadSize = 5368709120ull;  // 5 GiB
  saved.downloadSpeed = 3;
  saved.downloadTime = 18446744073709551615ull;
  saved.downloadVersion = "1_2_3";
  context_.SetDownloadLog(saved);
  context_.SaveDownloadLog();
  context_.SetDownloadLog(DownloadLog());
  ASSERT_TRUE(context_.LoadDownloadLog());
  EXPECT_EQ(context_.GetDownloadLog(), saved);

  WriteSave("Log.json", "{\"firstInstall\": fals");
  EXPECT_FALSE(context_.LoadDownloadLog());
  EXPECT_EQ(context_.GetDownloadLog(), saved);
}

// --- setting.json -----------------------------------------------------------------------------

TEST_F(SaveFolderTest, EndpointOverridesTakeEveryAcceptedForm) {
  struct Case {
    const char* json;
    std::vector<std::string> gateUrls;
    std::string gateKey;
    bool qaGate;
    int refreshInterval;
    int updateInterval;
  };
  const Case cases[] = {
      {R"({"GateURLs": "https://a/"})", {"https://a/"}, "", false, 0, 0},
      {R"({"GateURLs": ["https://a/", "https://b/"]})",
       {"https://a/", "https://b/"},
       "",
       false,
       0,
       0},
      {R"({"GateKey": 12, "QaGate": 2, "RefreshInterval": 150, "UpdateInterval": 7.9})",
       {},
       "12",
       true,
       150,
       7},
      {R"({"GateKey": ["x"], "QaGate": "yes", "RefreshInterval": "5", "UpdateInterval": true})",
       {},
       "",
       false,
       0,
       1},
      {R"({"RefreshInterval": 3000000000, "GateKey": null, "GateURLs": null})",
       {},
       "",
       false,
       0,
       0},
      {R"(["https://a/"])", {}, "", false, 0, 0},
      {"{\"GateURLs\": ", {}, "", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    context_.endpointOverrides = EndpointOverrides();
    WriteSave("setting.json", c.json);
    context_.LoadEndpointOverrides();
    const EndpointOverrides& read = context_.endpointOverrides;
    EXPECT_EQ(read.GateURLs, c.gateUrls);
    EXPECT_EQ(read.GateKey, c.gateKey);
    EXPECT_EQ(read.QaGate, c.qaGate);
    EXPECT_EQ(read.RefreshInterval, c.refreshInterval);
    EXPECT_EQ(read.UpdateInterval, c.updateInterval);
  }
}

TEST_F(SaveFolderTest, EndpointOverridesTextsAndListsFromAFullFile) {
  WriteSave("setting.json", R"({"DlcURLs": ["https://c/", 5, ["nested"], true],
    "ActivityURL": "https://act/page?x=1", "TrackURL": "https://t/track", "QaGate": false})");
  context_.LoadEndpointOverrides();
  const EndpointOverrides& read = context_.endpointOverrides;
  EXPECT_EQ(read.DlcURLs, (std::vector<std::string>{"https://c/", "5", "true"}));
  EXPECT_EQ(read.ActivityURL, "https://act/page?x=1");
  EXPECT_EQ(read.TrackURL, "https://t/track");
  EXPECT_FALSE(read.QaGate);
}

// --- gid.txt ----------------------------------------------------------------------------------

TEST_F(SaveFolderTest, GidComesFromTheLauncherSaveFolderThenTheGameSaveFolder) {
  const std::filesystem::path game = root_.path() / "game";
  std::filesystem::create_directories(game / "save");
  EnvConfig config;
  config.gamePath = game.wstring();
  context_.SetEnvConfig(config);

  context_.LoadGid();
  EXPECT_EQ(context_.gid, "");

  std::ofstream(game / "save" / "gid.txt", std::ios::binary) << "from_game";
  context_.LoadGid();
  EXPECT_EQ(context_.gid, "from_game");

  // Taken whole, line end and blanks included; an empty file is an empty gid.
  WriteSave("gid.txt", " cn_official\r\n");
  context_.LoadGid();
  EXPECT_EQ(context_.gid, " cn_official\r\n");
  WriteSave("gid.txt", "");
  context_.LoadGid();
  EXPECT_EQ(context_.gid, "");
}

// --- Start-up ---------------------------------------------------------------------------------

TEST_F(ContextTest, FirstStartWritesDefaultsWithTheUserLanguageButRunsInChinese) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  LauncherContext& context = LauncherContext::GetInstance();
  context.languageOverride = "ko";
  ui::GlobalResources::SetChannelCode(L"AppStore");
  EXPECT_TRUE(context.Init());
  EXPECT_TRUE(context.firstRun);
  EXPECT_TRUE(context.closeChoicePending);
  EXPECT_EQ(ui::GlobalResources::GetChannelCode(), L"CN");
  for (const FontTableRow& row : kFontTable) {
    EXPECT_TRUE(std::filesystem::exists(InstalledFontPath(row))) << InstalledFontPath(row);
  }

  const EnvConfig running = context.GetEnvConfig();
  EXPECT_EQ(running.languageType, 1);
  EXPECT_EQ(running.languageCode, "zh_CN");
  EXPECT_EQ(running.gamePath, std::wstring(GetDefaultGamePath()));

  context.SetEnvConfig(EnvConfig());
  ASSERT_TRUE(context.LoadEnvConfig());
  EXPECT_EQ(context.GetEnvConfig().languageType, 2);
  EXPECT_EQ(context.GetEnvConfig().gamePath, std::wstring(GetDefaultGamePath()));
  ASSERT_TRUE(context.LoadDownloadLog());
  EXPECT_EQ(context.GetDownloadLog(), DownloadLog());
}

TEST_F(ContextTest, LaterStartKeepsTheFilesAndFillsAMissingGamePathOnlyInMemory) {
  const std::filesystem::path save = root_.path() / "launcher" / "save";
  std::filesystem::create_directories(save);
  const std::string settings = "{\"languageType\": 6, \"gamePath\": \"\", \"closeToHide\": true}";
  const std::string log = "{\"firstInstall\": false, \"downloadSize\": 9}";
  std::ofstream(save / "EnvConfig.json", std::ios::binary) << settings;
  std::ofstream(save / "Log.json", std::ios::binary) << log;
  std::ofstream(save / "setting.json", std::ios::binary) << R"({"GateKey": "k"})";

  LauncherContext& context = LauncherContext::GetInstance();
  context.Init();
  EXPECT_FALSE(context.firstRun);
  EXPECT_FALSE(context.closeChoicePending);
  const EnvConfig running = context.GetEnvConfig();
  EXPECT_TRUE(running.closeToHide);
  EXPECT_EQ(running.languageCode, "zh_CN");
  EXPECT_EQ(running.gamePath, std::wstring(GetDefaultGamePath()));
  EXPECT_EQ(context.GetDownloadLog().downloadSize, 9u);
  EXPECT_EQ(context.endpointOverrides.GateKey, "k");
  EXPECT_EQ(ReadAll(save / "EnvConfig.json"), settings);
  EXPECT_EQ(ReadAll(save / "Log.json"), log);
}

TEST_F(ContextTest, StartUpPassesOnFontsThatCannotBeInstalledAfterLoadingEverythingElse) {
  std::filesystem::create_directories(root_.path() / "data");
  std::ofstream(root_.path() / "data" / "fonts") << "a file where the font folder belongs";
  const std::filesystem::path save = root_.path() / "launcher" / "save";
  std::filesystem::create_directories(save);
  std::ofstream(save / "setting.json", std::ios::binary) << R"({"GateKey": "k"})";
  LauncherContext& context = LauncherContext::GetInstance();
  ui::GlobalResources::SetChannelCode(L"AppStore");
  EXPECT_FALSE(context.Init());
  EXPECT_EQ(context.endpointOverrides.GateKey, "k");
  EXPECT_EQ(context.GetEnvConfig().languageCode, "zh_CN");
  EXPECT_EQ(ui::GlobalResources::GetChannelCode(), L"CN");
}

TEST_F(ContextTest, UnreadableStatisticsAreReplacedByDefaultsAtStartUp) {
  const std::filesystem::path save = root_.path() / "launcher" / "save";
  std::filesystem::create_directories(save);
  std::ofstream(save / "EnvConfig.json", std::ios::binary) << "{}";
  std::ofstream(save / "Log.json", std::ios::binary) << "[]";
  LauncherContext& context = LauncherContext::GetInstance();
  context.Init();
  EXPECT_FALSE(context.firstRun);
  context.SetDownloadLog(DownloadLog{false, 1, 2, 3, "x"});
  ASSERT_TRUE(context.LoadDownloadLog());
  EXPECT_EQ(context.GetDownloadLog(), DownloadLog());
}

}  // namespace
