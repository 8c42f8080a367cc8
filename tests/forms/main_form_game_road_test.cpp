// The game button with the demo game as the game and the content server on loopback as the
// servers: a click on "start" while the game runs only brings it to the front, and the whole
// road from the install offer through the download, its pause and resume, to the game's start.
#include <gtest/gtest.h>
#include <json/json.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "base/md5_context.h"
#include "tests/forms/main_form_assets_fixture.h"
#include "tests/platform/child_process.h"
#include "tests/update/content_server_process.h"
#include "ui/controls/progress.h"
#include "ui/resources/lang_string_table.h"
#include "update/download_manager.h"
#include "update/predownload_control.h"
#include "update/predownload_state.h"
#include "update/state.h"
#include "update/state_machine.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string JsonText(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, value);
}

bool GameMutexHeld() {
  const HANDLE probe = CreateMutexW(nullptr, FALSE, L"_Oryx_Instance_");
  const bool held = GetLastError() == ERROR_ALREADY_EXISTS;
  if (probe != nullptr) CloseHandle(probe);
  return held;
}

class MainFormGameRoadTest : public MainFormAssetsTest {
 protected:
  void TearDown() override {
    EndGame();
    ticking_ = false;
    MainFormAssetsTest::TearDown();
  }

  // Serves the UI thread, and with `ticking_` gives the update machine one worker tick per
  // round, until `done` holds (asked on the test's thread). The limit only ends a broken run.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      if (ticking_) RunOn(base::kThreadWorker, RunUpdateMachineTick);
      Settle();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The update machine is at rest in its ready state.
  bool PassAtRest() {
    return RunUntil([] { return GetCurrentStateId() == kStateEnterGame; });
  }

  // The first live window the game registered with the main window; null before it did.
  static HWND RegisteredGameWindow() {
    for (const HWND window : LauncherContext::GetInstance().GetGameWindows()) {
      if (IsWindow(window)) return window;
    }
    return nullptr;
  }
  bool WaitForGameWindow() {
    if (!RunUntil([this] { return (game_ = RegisteredGameWindow()) != nullptr; })) return false;
    DWORD pid = 0;
    GetWindowThreadProcessId(game_, &pid);
    gamePid_ = static_cast<pid_t>(pid);
    return true;
  }
  // Closes the demo game the test or the launcher started; kills it when it does not go.
  void EndGame() {
    // A game that registered too late for the test is found by its window class.
    if (game_ == nullptr) game_ = FindWindowW(L"UnityWndClass", nullptr);
    if (game_ != nullptr && gamePid_ < 0) {
      DWORD pid = 0;
      GetWindowThreadProcessId(game_, &pid);
      gamePid_ = static_cast<pid_t>(pid);
    }
    if (game_ != nullptr && IsWindow(game_)) PostMessageW(game_, WM_CLOSE, 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (GameMutexHeld() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (gamePid_ > 0 && GameMutexHeld()) kill(gamePid_, SIGKILL);
    game_ = nullptr;
    gamePid_ = -1;
  }
  bool MainVisible() {
    bool visible = false;
    OnUi([&] { visible = IsWindowVisible(form_->GetHWND()) && !IsIconic(form_->GetHWND()); });
    return visible;
  }
  std::string LauncherSave(const std::string& name) const {
    return dir_.Sub("launcher/save/" + name);
  }

  bool ticking_ = false;
  HWND game_ = nullptr;
  pid_t gamePid_ = -1;
};

// The game folder holds the demo game behind a script that counts its starts.
class RunningGameTest : public MainFormGameRoadTest {
 protected:
  void InstallCountingGame() {
    const fs::path folder = dir_.Sub("games/Morvandel Game");
    WriteFile(folder / "ORYX.exe",
              "#!/bin/sh\necho started >> starts.txt\nexec '" DEMO_GAME_PATH "' \"$@\"\n");
    fs::permissions(folder / "ORYX.exe", fs::perms::owner_all);
  }
  int Starts() {
    const std::string text = ReadFile(dir_.Sub("games/Morvandel Game/starts.txt"));
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }
};

TEST_F(RunningGameTest, StartWhileTheGameRunsBringsItToTheFrontAndHidesTheLauncher) {
  InstallCountingGame();
  LauncherContext::GetInstance().LaunchGame("");
  ASSERT_TRUE(WaitForGameWindow());
  EXPECT_TRUE(GameMutexHeld());
  PostTo(form_->GetHWND(), kRefreshVersionMessage, 0, 0);
  ASSERT_EQ(GameCaption(), L"STRING_START_GAME");
  ASSERT_TRUE(MainVisible());
  // The game waits minimised behind the launcher.
  ShowWindow(game_, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(game_));

  Click(form_, L"btn_game");
  RunTimers();

  EXPECT_FALSE(MainVisible());
  EXPECT_FALSE(IsIconic(game_));
  EXPECT_TRUE(IsWindowVisible(game_));
  // No pass was started, so the game is not started again either.
  RunOn(base::kThreadWorker, [] {});
  EXPECT_EQ(GetCurrentStateId(), -1);
  EXPECT_FALSE(LauncherContext::GetInstance().launchAfterUpdate.load());
  EXPECT_EQ(Starts(), 1);
}

// A launcher folder and the servers of the content server: an empty launcher map, and the game
// of version 1_0_1 with the demo game as ORYX.exe and a data file large enough that its
// throttled download can be paused.
class GameRoadTest : public MainFormGameRoadTest {
 protected:
  void PrepareLauncherFolder() override {
    ServeFolder("launcher", "launcher_version_map.txt", "1_0_0", {});
    game_files_ = {{"ORYX.exe", ReadFile(DEMO_GAME_PATH)},
                   {"oryx_release.txt", "1_0_1\n"},
                   {"ORYX_Data/level0", std::string(6 << 20, 'x')}};
    ServeFolder("game", "version_map.txt", "1_0_1", game_files_);
    server_ = std::make_unique<ContentServerProcess>(
        dir_.Sub("served"), dir_.Sub("server.log"),
        std::vector<std::string>{"--directory-answer", dir_.Sub("answer.json"), "--fault", "slow",
                                 "--rate", std::to_string(2 << 20)});
    ASSERT_TRUE(server_->ok());
    Json::Value others;
    others["DlcAddr"] = server_->BaseUrl() + "launcher/";
    others["PatchOption"] = 0;
    others["TransToGame"]["server"] = "s1";
    if (servesPreDownload_) others["PreDlcAddr"] = server_->BaseUrl() + "pre/";
    Json::Value answer;
    answer["DlcAddr"] = server_->BaseUrl() + "game/";
    answer["Others"] = JsonText(others);
    WriteFile(dir_.Sub("answer.json"), JsonText(answer));
    Json::Value settings;
    settings["GateURLs"].append(server_->BaseUrl());
    settings["TrackURL"] = server_->BaseUrl() + "track";
    WriteFile(LauncherSave("setting.json"), JsonText(settings));
    WriteFile(LauncherSave("gid.txt"), "gid-1");
    LauncherContext::GetInstance().LoadEndpointOverrides();
  }
  void SetUp() override {
    MainFormGameRoadTest::SetUp();
    ticking_ = true;
  }

  void ServeFolder(const std::string& folder, const std::string& mapName,
                   const std::string& version, const std::map<std::string, std::string>& files) {
    WriteFolder(dir_.Sub("served/" + folder), mapName, version, files);
  }
  // The files and their version map in the folder.
  static void WriteFolder(const fs::path& folder, const std::string& mapName,
                          const std::string& version,
                          const std::map<std::string, std::string>& files) {
    Json::Value map(Json::objectValue);
    for (const auto& [path, bytes] : files) {
      WriteFile(folder / path, bytes);
      Md5Context md5;
      md5.Update(bytes.data(), bytes.size());
      md5.Finish();
      map[path]["md5"] = md5.HexDigest();
      map[path]["size"] = static_cast<Json::Int64>(bytes.size());
    }
    map["version"]["md5"] = version;
    map["version"]["size"] = 0;
    WriteFile(folder / mapName, JsonText(map));
  }
  int ProgressValue() {
    int value = -1;
    OnUi([&] {
      auto* tabs = Named<ui::TabBox>(form_, L"tab_assets");
      auto* page = dynamic_cast<ui::Box*>(tabs->GetItemAt(AssetPanel::kPageDownload));
      const auto matches = [](ui::Control* c, LPVOID) -> ui::Control* {
        return c->GetName() == L"progress" ? c : nullptr;
      };
      if (auto* bar = dynamic_cast<ui::Progress*>(page->FindControl(matches, nullptr, 0, POINT{})))
        value = static_cast<int>(bar->GetValue());
    });
    return value;
  }

  bool DownloadButtonEnabled() {
    bool enabled = false;
    OnUi([&] { enabled = AssetButton()->IsEnabled(); });
    return enabled;
  }

  std::map<std::string, std::string> game_files_;
  std::unique_ptr<ContentServerProcess> server_;
  bool servesPreDownload_ = false;  // the directory answer names the pre-download servers
};

TEST_F(GameRoadTest, TheButtonInstallsIntoAPickedFolderDownloadsPausesResumesAndStartsTheGame) {
  ASSERT_TRUE(PassAtRest());
  EXPECT_EQ(GameCaption(), L"STRING_GET_GAME");
  ASSERT_EQ(Page(), AssetPanel::kPageSetup);

  // The install offer: the install-path dialog, a picked parent folder, install.
  Click(form_, L"btn_set_path");
  RunTimers();
  ui::Window* setup = OpenWindowOfClass(L"SetupPathForm");
  ASSERT_NE(setup, nullptr);
  const std::string library = dir_.Sub("library");
  fs::create_directories(library);
  Desktop().SetFolderAnswer(Wide(library));
  Click(setup, L"btn_change");
  const std::string picked = library + "/Morvandel Game";
  ASSERT_TRUE(RunUntil(
      [&] { return LauncherContext::GetInstance().GetEnvConfig().gamePath == Wide(picked); }));
  Click(setup, L"btn_ok");
  RunTimers();

  // The download page shows the progress of the throttled download; a click pauses it.
  ASSERT_TRUE(RunUntil([&] {
    return GetCurrentStateId() == kStateDownloadFiles && Page() == AssetPanel::kPageDownload &&
           ProgressValue() > 0;
  }));
  EXPECT_EQ(GameCaption(), L"STRING_START_GAME");
  EXPECT_NE(PageText(L"text_download_info").find(L"Downloading game files: "), std::wstring::npos);
  ClickAssetButton();
  ASSERT_TRUE(RunUntil(
      [&] { return DownloadManager::GetInstance().paused.load() && DownloadButtonEnabled(); }));
  EXPECT_EQ(GetCurrentStateId(), kStateDownloadFiles);
  EXPECT_EQ(GameCaption(), L"STRING_DLC_PAUSED");
  EXPECT_EQ(PageText(L"text_download_speed"), L"Download speed:  0.00KB/S");
  Snap("road_download_paused.png");

  // Resumed, the pass ends with the game in the picked folder and offers to start it.
  ClickAssetButton();
  ASSERT_TRUE(PassAtRest());
  for (const auto& [path, bytes] : game_files_) {
    EXPECT_TRUE(ReadFile(picked + "/" + path) == bytes) << path;
  }
  EXPECT_FALSE(LauncherContext::GetInstance().launchAfterUpdate.load());
  ASSERT_TRUE(RunUntil([&] { return GameCaption() == L"STRING_START_GAME"; }));
  EXPECT_FALSE(GameMutexHeld());
  Snap("road_ready.png");

  // Start: the pass checks the files again, hands the files over and starts the demo game.
  Click(form_, L"btn_game");
  ASSERT_TRUE(WaitForGameWindow());
  EXPECT_TRUE(GameMutexHeld());
  EXPECT_FALSE(MainVisible());
  EXPECT_EQ(ReadFile(picked + "/save/gid.txt"), "gid-1");
  EXPECT_FALSE(fs::exists(LauncherSave("gid.txt")));
  Json::Value handed;
  ASSERT_TRUE(Json::Reader().parse(ReadFile(picked + "/save/TransToGame"), handed));
  EXPECT_EQ(handed["server"].asString(), "s1");
  EXPECT_FALSE(fs::exists(LauncherSave("TransToGame")));
}

// The game 1_0_1 is installed and current; the servers offer 1_0_2 for pre-download, with a
// data file large enough that its throttled download can be paused. A second process plays the
// running game and prints every answer it gets.
class PreDownloadRoadTest : public GameRoadTest {
 protected:
  void PrepareLauncherFolder() override {
    servesPreDownload_ = true;
    GameRoadTest::PrepareLauncherFolder();
    if (HasFatalFailure()) return;
    WriteFolder(dir_.Sub("games/Morvandel Game"), "version_map.txt", "1_0_1", game_files_);
    std::map<std::string, std::string> next = game_files_;
    next["oryx_release.txt"] = "1_0_2\n";
    next["ORYX_Data/level0"] = std::string(6 << 20, 'y');
    ServeFolder("pre", "version_map.txt", "1_0_2", next);
  }
  void SetUp() override {
    GameRoadTest::SetUp();
    if (HasFatalFailure()) return;
    RunOn(base::kThreadWorker, [] { LauncherContext::GetInstance().LoadGameVersion(); });
  }

  // The stages the game was told since the last call, waiting until `count` came.
  std::vector<int> StagesTold(size_t count) {
    std::vector<int> stages;
    std::string line;
    while (stages.size() < count && game_->ReadLine(&line, 30000)) {
      unsigned message = 0;
      long long wParam = 0;
      long long lParam = 0;
      if (std::sscanf(line.c_str(), "answer %u %lld %lld", &message, &wParam, &lParam) == 3 &&
          message == kGamePreDownloadStage) {
        stages.push_back(static_cast<int>(lParam));
      }
    }
    return stages;
  }
  void AskStage() { PostTo(form_->GetHWND(), kGameAskPreDownloadStage, 0, 0); }
  int PreDlcPage() {
    int page = -1;
    OnUi([&] { page = Named<ui::TabBox>(form_, L"tab_predlc")->GetCurSel(); });
    return page;
  }
  // A control of a pre-download page; UI thread.
  template <typename T>
  T* OnPreDlcPage(int page, const wchar_t* name) {
    auto* tabs = Named<ui::TabBox>(form_, L"tab_predlc");
    return dynamic_cast<T*>(FindNamedControl(*tabs->GetItemAt(static_cast<size_t>(page)), name));
  }
  void ClickOnPreDlcPage(int page, const wchar_t* name) {
    ui::Control* control = nullptr;
    OnUi([&] { control = OnPreDlcPage<ui::Control>(page, name); });
    ClickControl(form_, control);
  }
  int PreDlcProgress() {
    int value = -1;
    OnUi([&] { value = static_cast<int>(OnPreDlcPage<ui::Progress>(2, L"progress")->GetValue()); });
    return value;
  }
  std::wstring PreDlcTitle() {
    std::wstring text;
    OnUi([&] { text = OnPreDlcPage<ui::Label>(2, L"text_title")->GetText(); });
    return text;
  }
  bool PreDlcButtonEnabled() {
    bool enabled = false;
    OnUi([&] { enabled = OnPreDlcPage<ui::Control>(2, L"btn_download_ctrl")->IsEnabled(); });
    return enabled;
  }

  std::unique_ptr<platform_test::ChildProcess> game_;
};

TEST_F(PreDownloadRoadTest, OfferedStartedPausedResumedAndFinishedWithTheGameToldEachStage) {
  ASSERT_TRUE(PassAtRest());
  game_ = std::make_unique<platform_test::ChildProcess>(
      std::vector<std::string>{FORMS_GAME_PEER_PATH, "listen"});
  std::string line;
  ASSERT_TRUE(game_->ReadLine(&line, 30000));
  ASSERT_EQ(line, "registered");
  ASSERT_TRUE(RunUntil([] { return !LauncherContext::GetInstance().GetGameWindows().empty(); }));

  // The offer, as the ready state's check makes it; the game asks what it shows.
  LauncherContext::GetInstance().preDownloadSize.store(int64_t{6} << 20);
  PostTo(form_->GetHWND(), kPreDownloadPageMessage, 1, 0);
  AskStage();
  EXPECT_EQ(StagesTold(1), std::vector<int>{1});

  // Confirmed in the dialog, the pre-download starts; at its downloading step the download
  // reports go to the pre-download page, not to the asset panel.
  ClickOnPreDlcPage(1, L"btn_download_ctrl");
  RunTimers();
  ui::Window* dialog = OpenWindowOfClass(L"PreDlcForm");
  ASSERT_NE(dialog, nullptr);
  Click(dialog, L"btn_confirm");
  RunTimers();
  ASSERT_TRUE(RunUntil([&] {
    return PublishedPreDownloadStage() == kPreStageDownloading && PreDlcPage() == 2 &&
           PreDlcProgress() > 0;
  }));
  EXPECT_EQ(StagesTold(1), std::vector<int>{3});
  EXPECT_EQ(ProgressValue(), 0);
  EXPECT_EQ(Page(), AssetPanel::kPageNone);

  // Paused and resumed on the page's button: the game hears 2 then 3, the game button keeps
  // its caption.
  const std::wstring downloading = PreDlcTitle();
  ClickOnPreDlcPage(2, L"btn_download_ctrl");
  ASSERT_TRUE(RunUntil(
      [&] { return DownloadManager::GetInstance().paused.load() && PreDlcButtonEnabled(); }));
  EXPECT_EQ(StagesTold(1), std::vector<int>{2});
  EXPECT_EQ(PreDlcTitle(), ui::LangStringTable::GetInstance().GetText(L"STRING_PREDLC_PAUSE"));
  EXPECT_EQ(GameCaption(), L"STRING_START_GAME");
  ClickOnPreDlcPage(2, L"btn_download_ctrl");
  ASSERT_TRUE(RunUntil(
      [&] { return !DownloadManager::GetInstance().paused.load() && PreDlcButtonEnabled(); }));
  EXPECT_EQ(StagesTold(1), std::vector<int>{3});
  EXPECT_EQ(PreDlcTitle().substr(0, 4), downloading.substr(0, 4));

  // Finished: the finish page, which the game hears of and is told when it asks.
  ASSERT_TRUE(RunUntil([&] { return PreDlcPage() == 3 && !PreDownloadExists(); }));
  EXPECT_EQ(StagesTold(1), std::vector<int>{4});
  AskStage();
  EXPECT_EQ(StagesTold(1), std::vector<int>{4});
  EXPECT_EQ(ProgressValue(), 0);
  // The new data file waits under its digest, and the installed game is untouched.
  Md5Context md5;
  const std::string level0(6 << 20, 'y');
  md5.Update(level0.data(), level0.size());
  md5.Finish();
  EXPECT_TRUE(ReadFile(dir_.Sub("launcher/update/predownload/1_0_2/" + md5.HexDigest())) == level0);
  EXPECT_TRUE(ReadFile(dir_.Sub("games/Morvandel Game/ORYX_Data/level0")) ==
              game_files_["ORYX_Data/level0"]);
}

}  // namespace
