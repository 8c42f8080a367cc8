// The whole road as a user takes it, on a private virtual X server: the built launcher with
// the GTK display back end against the content server that offers the demo release, driven
// only from outside with real pointer clicks and keys at the places of the skin's controls.
// It installs the game into a picked folder, starts it, pre-downloads the next release while
// the game runs, updates once that release is published, repairs a damaged file and quits
// from the tray menu. Each stage is checked on disk, in the server's log and in the process
// list, and its screen is written into the build folder and compared with what the headless
// display back end renders for the same state.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/md5_context.h"
#include "tests/e2e/headless_reference.h"
#include "tests/e2e/x_driver.h"
#include "tests/launcher/temp_dir.h"
#include "tests/platform_gtk/tray_host.h"
#include "tests/platform_gtk/virtual_x_server.h"
#include "tests/update/content_server_process.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using e2e_test::DifferingShare;
using e2e_test::HeadlessReference;
using e2e_test::MeanDifference;
using e2e_test::Picture;
using e2e_test::ScreenRect;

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

std::string Md5Of(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  Md5Context md5;
  md5.Update(bytes.data(), bytes.size());
  md5.Finish();
  return md5.HexDigest();
}

// The files of a release's version map with their digests.
std::map<std::string, std::string> ReleaseDigests(const std::string& version) {
  Json::Value map;
  std::map<std::string, std::string> digests;
  if (!Json::Reader().parse(ReadFile(fs::path(DEMO_RELEASE_DIR) / version / "version_map.txt"),
                            map)) {
    return digests;
  }
  for (const std::string& path : map.getMemberNames()) {
    if (path != "version") digests[path] = map[path]["md5"].asString();
  }
  return digests;
}

// The paths of `digests` whose file in `folder` is missing or differs.
std::vector<std::string> Differing(const fs::path& folder,
                                   const std::map<std::string, std::string>& digests) {
  std::vector<std::string> differing;
  for (const auto& [path, md5] : digests) {
    if (!fs::exists(folder / path) || Md5Of(folder / path) != md5) differing.push_back(path);
  }
  return differing;
}

// A text of the launcher's Simplified Chinese language file, the language this build shows.
std::string LangText(const std::string& key) {
  std::ifstream in(fs::path(LAUNCHER_SOURCE_DIR) / "resources" / "lang" / "zh_CN.ini");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + " = ", 0) == 0) return line.substr(key.size() + 3);
  }
  return {};
}

// The parent process id of a process; -1 when it is gone.
pid_t ParentOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(in, stat);
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(stat.substr(close + 2));
  char state = 0;
  pid_t parent = -1;
  rest >> state >> parent;
  return state == 'Z' ? -1 : parent;
}

// Every living process below `root`.
std::set<pid_t> DescendantsOf(pid_t root) {
  std::map<pid_t, pid_t> parents;
  std::error_code error;  // processes come and go during the walk
  for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::stoi(name);
    parents[pid] = ParentOf(pid);
  }
  std::set<pid_t> found;
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parents) {
      if ((parent == root || found.count(parent)) && found.insert(pid).second) grew = true;
    }
  }
  return found;
}

bool Alive(pid_t pid) { return ParentOf(pid) >= 0; }

// The process running `program` whose parent is `parent`; -1 when there is none.
pid_t ChildRunning(pid_t parent, const fs::path& program) {
  for (const pid_t pid : DescendantsOf(parent)) {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    if (!error && exe == program && ParentOf(pid) == parent) return pid;
  }
  return -1;
}

// How far a screen may be from the headless picture of the same state. Without a compositor
// the screen shows the window's translucent pixels (its shadow) over what lies below, so the
// picture is taken over black; a few texts are filled in by the launcher where the picture
// only approximates them (free disk space, sizes), so exact equality is out of reach. The mean
// channel difference over the whole window must be small, which a blank, black or wrong window
// is not; and in each control that tells this state from its neighbours (a page's icon, a
// caption, a version) hardly a pixel may differ clearly, which a wrong page or text does. A
// scrolled list may come to rest a few pixels from where the picture has it; its content is
// compared at the best vertical shift.
constexpr double kWholeTolerance = 4.0;
constexpr double kRegionTolerance = 0.005;

class UserRoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::create_directories(kShots);
    for (const auto& entry : fs::directory_iterator(kShots)) fs::remove_all(entry.path());
  }

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(xServer_.Start(&error, "1600x900")) << error;
    x_ = XOpenDisplay(xServer_.display().c_str());
    ASSERT_NE(x_, nullptr);
    driver_ = std::make_unique<e2e_test::XDriver>(x_);
    // The notification area of a desktop panel, where the launcher's tray icon docks.
    tray_ = std::make_unique<platform_test::TrayHost>(x_);
    ASSERT_TRUE(tray_->Start());

    server_ = std::make_unique<ContentServerProcess>(
        DEMO_RELEASE_DIR, dir_.Sub("server.log"),
        std::vector<std::string>{"--directory-answer", dir_.Sub("answer.json")});
    ASSERT_TRUE(server_->ok());
    Publish("1_0_1");
    // Only the directory service is set: the content servers come from its answer, as
    // tools/run.sh prepares the demo launcher.
    Json::Value settings;
    settings["GateURLs"].append(server_->BaseUrl());
    settings["TrackURL"] = server_->BaseUrl() + "track";
    settings["RefreshInterval"] = 1;
    settings["UpdateInterval"] = 1;
    Json::StreamWriterBuilder writer;
    WriteFile(launcher_ / "save" / "setting.json", Json::writeString(writer, settings));
    fs::copy_file(LAUNCHER_EXE_PATH, launcher_ / "launcher.exe");
    fs::create_directories(library_);
  }

  void TearDown() override {
    if (launcherPid_ > 0) {
      const std::set<pid_t> left = DescendantsOf(launcherPid_);
      kill(launcherPid_, SIGKILL);
      waitpid(launcherPid_, nullptr, 0);
      for (const pid_t pid : left) kill(pid, SIGKILL);
    }
    tray_.reset();
    if (x_) XCloseDisplay(x_);
    if (::testing::Test::HasFailure()) {
      std::cerr << "server log:\n" << ReadFile(dir_.Sub("server.log"));
    }
  }

  // Writes the directory answer that names `version` as the current release.
  void Publish(const std::string& version) {
    std::string answer = ReadFile(fs::path(DEMO_RELEASE_DIR) / ("answer_" + version + ".json"));
    std::string base = server_->BaseUrl();
    base.pop_back();  // the answers put their own separator after the base
    for (size_t at; (at = answer.find("@BASE@")) != std::string::npos;) {
      answer.replace(at, 6, base);
    }
    WriteFile(dir_.Sub("answer.json.part"), answer);
    fs::rename(dir_.Sub("answer.json.part"), dir_.Sub("answer.json"));
  }

  // Starts the launcher as a desktop user's session would, on the virtual X server, with the
  // user's folders inside the test's folder.
  void StartLauncher() {
    const fs::path home = dir_.path() / "home";
    const fs::path runtime = dir_.path() / "runtime";
    fs::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    // The folder picker opens in the current folder, so a typed path is taken as it stands;
    // the start view of recently used files would keep it from being chosen.
    WriteFile(home / "config" / "glib-2.0" / "settings" / "keyfile",
              "[org/gtk/settings/file-chooser]\nstartup-mode='cwd'\n");
    const std::map<std::string, std::string> overrides = {
        {"DISPLAY", xServer_.display()},
        {"LAUNCHER_DISPLAY_BACKEND", "gtk"},
        // The activity page stays a placeholder: the browser runtime is not on this road.
        {"LAUNCHER_BROWSER_RUNTIME", "none"},
        {"HOME", home.string()},
        {"XDG_CONFIG_HOME", (home / "config").string()},
        {"XDG_DATA_HOME", (home / "data").string()},
        {"XDG_RUNTIME_DIR", runtime.string()},
        // A private session: no session bus, settings daemon or accessibility bus to reach or
        // to start, so nothing outlives the launcher but what it started itself.
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (runtime / "no-bus").string()},
        {"GSETTINGS_BACKEND", "keyfile"},
        {"GIO_USE_VFS", "local"},
        {"NO_AT_BRIDGE", "1"},
        {"GTK_IM_MODULE", "gtk-im-context-simple"}};
    std::vector<std::string> env;
    for (const auto& [name, value] : overrides) env.push_back(name + "=" + value);
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text = *entry;
      if (overrides.count(text.substr(0, text.find('='))) == 0) env.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& text : env) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::string exe = (launcher_ / "launcher.exe").string();
    char* argv[] = {exe.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = kShots + "/launcher.log";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(posix_spawn(&launcherPid_, argv[0], &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
  }

  // Serves the tray host and polls `done` until it holds. The limit only ends a broken run.
  bool WaitFor(const std::function<bool()>& done, int seconds = 60) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
      tray_->ServeDockRequests();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  Window AwaitWindow(const std::string& title) {
    Window window = 0;
    WaitFor([&] { return (window = driver_->FindWindow(launcherPid_, title)) != 0; });
    return window;
  }

  // Waits until the screen shows `window` as the headless display renders the state that
  // `steps` describe, in whole and in the `regions` that mark the state; writes both pictures
  // into the build folder as stage `name`. The reference gives the controls' places.
  HeadlessReference Stage(const std::string& name, Window window,
                          const std::vector<std::string>& steps,
                          const std::vector<std::string>& regions,
                          const std::vector<std::string>& places = {},
                          const std::string& scrolled = {}) {
    HeadlessReference reference;
    std::vector<std::string> names = regions;
    names.insert(names.end(), places.begin(), places.end());
    if (!scrolled.empty()) names.push_back(scrolled);
    std::string error;
    EXPECT_TRUE(reference.Render(steps, names, kShots + "/" + name + "-headless.png", &error))
        << error;
    const Picture& expected = reference.picture();
    const ScreenRect whole{0, 0, expected.width, expected.height};
    Picture screen;
    const auto likeness = [&] {
      double worst = MeanDifference(screen, expected, whole) / kWholeTolerance;
      for (const std::string& region : regions) {
        worst = std::max(
            worst, DifferingShare(screen, expected, reference.Rect(region)) / kRegionTolerance);
      }
      return worst;
    };
    const bool alike = WaitFor(
        [&] {
          screen = driver_->Grab(driver_->RectOf(window));
          if (!scrolled.empty()) {
            reference.Scroll(scrolled, 0);
            reference.Scroll(scrolled, e2e_test::BestVerticalShift(screen, expected,
                                                                   reference.Rect(scrolled), 48));
          }
          return likeness() <= 1.0;
        },
        30);
    EXPECT_TRUE(e2e_test::WritePng(screen, kShots + "/" + name + ".png"));
    // The differences go to the test's output, to see how near each stage came.
    std::ostringstream differences;
    differences << name << ": mean difference " << MeanDifference(screen, expected, whole)
                << ", differing pixels:";
    for (const std::string& region : regions) {
      differences << " " << region << " "
                  << DifferingShare(screen, expected, reference.Rect(region)) * 100 << "%";
    }
    std::cout << differences.str() << "\n";
    EXPECT_TRUE(alike) << "the screen is unlike the headless rendering: " << differences.str();
    return reference;
  }

  // Clicks the middle of a control of `window` whose place the reference knows.
  void ClickOn(Window window, const HeadlessReference& reference, const std::string& control) {
    const ScreenRect at = driver_->RectOf(window);
    const ScreenRect rect = reference.Rect(control);
    ASSERT_GT(rect.width, 0) << control;
    driver_->Click(at.left + rect.left + rect.width / 2, at.top + rect.top + rect.height / 2);
  }

  // The server's log lines that fetched `path` (a path below the server's root).
  int Fetches(const std::string& path) {
    int count = 0;
    for (const std::string& line : server_->LogLines()) {
      if (line.rfind("GET /" + path + " ", 0) == 0) ++count;
    }
    return count;
  }

  // The preview steps of the settings window with its three tabs and pages and the texts its
  // code fills in; with a layout, the pages scrolled to the top of the selected one.
  std::vector<std::string> SettingSteps(int tab, const std::string& gameVersion,
                                        const HeadlessReference* layout = nullptr) const {
    const auto versionText = [](const std::string& version) {
      std::string text = LangText("STRING_VERSION_LABEL");
      return text.replace(text.find("%s"), 2, version);
    };
    std::vector<std::string> steps = {"--folder", "setting"};
    const char* names[] = {"STRING_TAB_NORMAL", "STRING_TAB_RESOURCE", "STRING_TAB_VERSION"};
    for (int i = 0; i < 3; ++i) {
      const std::string k = std::to_string(i);
      steps.insert(steps.end(), {"--fill", "setting_btns=setting/tab_label.xml:list@" + k, "--fill",
                                 "setting_pages=setting/tab_page" + k + ".xml:list@page" + k});
      steps.insert(steps.end(), {"--set", "tab_name#" + k + ".textid=" + names[i]});
    }
    const std::string k = std::to_string(tab);
    steps.insert(steps.end(),
                 {"--set", k + ".selected=true", "--set", "tab_name#" + k + ".enabled=false",
                  "--set", "text_game_path.text=" + gameFolder_.string(), "--set",
                  "label_game_version.text=" + versionText(gameVersion), "--set",
                  "label_launcher_version.text=" + versionText("1.0.0"), "--set",
                  "vbox_set_language.visible=false"});
    if (layout != nullptr) {
      // A tab scrolls its page's offset below the first page to the top.
      const int top = layout->Rect("page" + k).top - layout->Rect("page0").top;
      steps.insert(steps.end(), {"--scroll", "setting_pages=" + std::to_string(top)});
    }
    return steps;
  }
  HeadlessReference SettingsLayout(const std::string& gameVersion) {
    HeadlessReference layout;
    std::string error;
    EXPECT_TRUE(layout.Render(SettingSteps(0, gameVersion),
                              {"page0", "page1", "page2", "0", "1", "2"},
                              kShots + "/settings-layout-headless.png", &error))
        << error;
    return layout;
  }

  // The preview steps of the main window: the pages and texts its code fills in from the
  // channel's configuration, with the given pages shown.
  std::vector<std::string> MainSteps(int assetPage, int predlcPage, const std::string& caption,
                                     const std::string& version) const {
    Json::Value channel;
    EXPECT_TRUE(
        Json::Reader().parse(ReadFile(fs::path(LAUNCHER_SOURCE_DIR) /
                                      "resources/themes/default/common_config_CHANNEL_CN.json"),
                             channel));
    std::string title = LangText("STRING_GAME_TITLE");
    for (const Json::Value& text : channel["OverwriteStrings"]) {
      if (text["key"].asString() == "STRING_GAME_TITLE") title = text["value"].asString();
    }
    const Json::Value& titles = channel["Titles"]["zh_CN"];
    std::vector<std::string> steps = {
        "--folder", "main",
        "--set",    "wnd_title.text=" + title,
        "--set",    "text_title_main.text=" + titles["title_main"].asString(),
        "--set",    "text_title_sub.text=" + titles["title_sub"].asString(),
        "--set",    "text_version.text=" + version,
        "--set",    "btn_game.textid=" + caption};
    for (const char* page : {"none", "setup", "download", "check"}) {
      steps.insert(steps.end(),
                   {"--fill", std::string("tab_assets=main/tab_asset_") + page + ".xml"});
    }
    for (const char* page : {"none", "before", "download", "finish"}) {
      steps.insert(steps.end(),
                   {"--fill", std::string("tab_predlc=main/tab_predlc_") + page + ".xml"});
    }
    for (const Json::Value& link : channel["Forum"]["zh_CN"]) {
      steps.insert(steps.end(), {"--link", "jump_links=" + link["NormalImage"].asString() + "," +
                                               link["HotImage"].asString()});
    }
    // After the pages that hold it.
    steps.insert(steps.end(), {"--set", "text_set_path.text=" + gameFolder_.string()});
    steps.insert(steps.end(), {"--select", "tab_assets=" + std::to_string(assetPage), "--select",
                               "tab_predlc=" + std::to_string(predlcPage)});
    return steps;
  }

  static inline const std::string kShots = E2E_SHOTS_DIR;
  TempDir dir_;
  const fs::path launcher_ = dir_.path() / "launcher";
  const fs::path library_ = dir_.path() / "library";
  fs::path gameFolder_ = launcher_ / "Morvandel Game";
  platform_test::VirtualXServer xServer_;
  Display* x_ = nullptr;
  std::unique_ptr<e2e_test::XDriver> driver_;
  std::unique_ptr<platform_test::TrayHost> tray_;
  std::unique_ptr<ContentServerProcess> server_;
  pid_t launcherPid_ = -1;
};

TEST_F(UserRoad, InstallPlayPreDownloadUpdateRepairAndQuitFromTheTray) {
  StartLauncher();
  const Window main = AwaitWindow("Launcher");
  ASSERT_NE(main, 0u) << "the main window never showed";

  // The install offer; its button opens the install dialog.
  HeadlessReference offer = Stage("01-install-offer", main, MainSteps(1, 0, "STRING_GET_GAME", ""),
                                  {"text_set_path", "btn_set_path", "btn_game"});
  ClickOn(main, offer, "btn_set_path");
  Window setup = AwaitWindow("SetupPathForm");
  ASSERT_NE(setup, 0u);
  const std::vector<std::string> setupSteps = {"--folder", "setup", "--set",
                                               "text_set_path.text=" + gameFolder_.string()};
  HeadlessReference dialog =
      Stage("02-install-dialog", setup, setupSteps, {"text_set_path", "btn_ok"}, {"btn_change"});

  // The folder picker: the user types the parent folder and confirms it.
  ClickOn(setup, dialog, "btn_change");
  const Window picker = AwaitWindow(LangText("STRING_SELECT_PATH"));
  ASSERT_NE(picker, 0u) << "the folder picker never showed";
  const ScreenRect pickerRect = driver_->RectOf(picker);
  driver_->Move(pickerRect.left + pickerRect.width / 2, pickerRect.top + pickerRect.height / 2);
  driver_->Key(XK_l, true);
  driver_->Type(library_.string() + "/");
  driver_->Key(XK_Return);
  ASSERT_TRUE(WaitFor([&] { return !driver_->IsMapped(picker); }));
  gameFolder_ = library_ / "Morvandel Game";
  Stage("03-folder-picked", setup,
        {"--folder", "setup", "--set", "text_set_path.text=" + gameFolder_.string()},
        {"text_set_path"});

  // Install: every file of the release arrives with its digest.
  ClickOn(setup, dialog, "btn_ok");
  const std::map<std::string, std::string> first = ReleaseDigests("1_0_1");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(WaitFor([&] { return Differing(gameFolder_, first).empty(); }))
      << "still differing: " << Differing(gameFolder_, first).front();
  HeadlessReference ready =
      Stage("04-installed", main, MainSteps(0, 1, "STRING_START_GAME", "0.0.1.1.0"),
            {"btn_download_ctrl", "box_hint", "btn_game", "text_version"});

  // Start: the demo game runs as the launcher's child, and the launcher goes to the tray.
  ClickOn(main, ready, "btn_game");
  pid_t game = -1;
  ASSERT_TRUE(WaitFor([&] {
    return (game = ChildRunning(launcherPid_, gameFolder_ / "ORYX.exe")) > 0;
  })) << "the game never started";
  Window gameWindow = 0;
  ASSERT_TRUE(WaitFor([&] { return (gameWindow = driver_->FindWindow(game, "ORYX 1_0_1")) != 0; }))
      << "the game's window never showed";
  EXPECT_TRUE(WaitFor([&] { return !driver_->IsMapped(main); })) << "the launcher stayed up";
  e2e_test::WritePng(driver_->Grab(driver_->RectOf(gameWindow)), kShots + "/05-game-running.png");

  // While the game runs: back from the tray, the pre-download of the next release.
  ASSERT_TRUE(WaitFor([&] { return tray_->ServeDockRequests(); })) << "no icon in the tray";
  const POINT icon = tray_->IconPoint();
  driver_->DoubleClick(icon.x, icon.y);
  ASSERT_TRUE(WaitFor([&] { return driver_->IsMapped(main); })) << "the tray did not bring it back";
  ClickOn(main, ready, "btn_download_ctrl");
  const Window predlc = AwaitWindow("PreDlcForm");
  ASSERT_NE(predlc, 0u) << "the pre-download dialog never showed";
  HeadlessReference predlcDialog =
      Stage("06-pre-download-dialog", predlc, {"--folder", "predlc"}, {"btn_confirm"});
  ClickOn(predlc, predlcDialog, "btn_confirm");
  EXPECT_TRUE(WaitFor([&] {
    return Fetches("1_0_2/patchs/1_0_1/data/terrain.bin.patch") > 0 &&
           Fetches("1_0_2/patchs/1_0_1/data/units.bin.patch") > 0 &&
           Fetches("1_0_2/data/campaign2.bin") > 0;
  })) << "the pre-download did not fetch the patches and the new file";
  Stage("07-pre-downloaded", main, MainSteps(0, 3, "STRING_START_GAME", "0.0.1.1.0"),
        {"tab_predlc", "box_hint", "btn_game"});
  EXPECT_TRUE(Alive(game));
  // The files in use are not touched before the release is published.
  EXPECT_TRUE(Differing(gameFolder_, first).empty());

  // The player closes the game; the next release is published.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = gameWindow;
  close.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(x_, gameWindow, False, NoEventMask, &close);
  XFlush(x_);
  ASSERT_TRUE(WaitFor([&] { return !Alive(game); })) << "the game did not end";
  Publish("1_0_2");

  // Update from the settings' version page: the pre-downloaded patches are applied.
  const std::map<std::string, std::string> second = ReleaseDigests("1_0_2");
  ASSERT_FALSE(second.empty());
  const HeadlessReference settingsLayout = SettingsLayout("0.0.1.1.0");
  HeadlessReference main2 =
      Stage("08-published", main, MainSteps(0, 3, "STRING_START_GAME", "0.0.1.1.0"),
            {"tab_predlc", "box_hint", "btn_game"}, {"btn_settings"});
  ClickOn(main, main2, "btn_settings");
  Window settings = AwaitWindow("SettingForm");
  ASSERT_NE(settings, 0u);
  ClickOn(settings, settingsLayout, "2");
  HeadlessReference versionPage =
      Stage("09-settings-version", settings, SettingSteps(2, "0.0.1.1.0", &settingsLayout),
            {"btn_game_update", "label_game_version", "2"}, {}, "setting_pages");
  ClickOn(settings, versionPage, "btn_game_update");
  EXPECT_TRUE(WaitFor([&] { return Differing(gameFolder_, second).empty(); }))
      << "not updated: " << Differing(gameFolder_, second).front();
  EXPECT_EQ(Fetches("1_0_2/data/terrain.bin"), 0) << "a patched file was downloaded whole";
  EXPECT_EQ(Fetches("1_0_2/data/units.bin"), 0) << "a patched file was downloaded whole";
  HeadlessReference updated =
      Stage("10-updated", main, MainSteps(0, 0, "STRING_START_GAME", "0.0.1.2.0"),
            {"tab_predlc", "btn_game", "text_version"}, {"btn_settings"});

  // A damaged file is repaired from the settings' resource page.
  WriteFile(gameFolder_ / "data" / "music.bin", std::string(1000, 'x'));
  const int musicBefore = Fetches("1_0_2/data/music.bin");
  ClickOn(main, updated, "btn_settings");
  settings = AwaitWindow("SettingForm");
  ASSERT_NE(settings, 0u);
  ClickOn(settings, settingsLayout, "1");
  HeadlessReference resourcePage =
      Stage("11-settings-resource", settings, SettingSteps(1, "0.0.1.2.0", &settingsLayout),
            {"btn_repair_game", "text_game_path", "1"}, {}, "setting_pages");
  ClickOn(settings, resourcePage, "btn_repair_game");
  EXPECT_TRUE(WaitFor([&] { return Differing(gameFolder_, second).empty(); }))
      << "not repaired: " << Differing(gameFolder_, second).front();
  EXPECT_GT(Fetches("1_0_2/data/music.bin"), musicBefore);
  Stage("12-repaired", main, MainSteps(0, 0, "STRING_START_GAME", "0.0.1.2.0"),
        {"tab_predlc", "btn_game", "text_version"});

  // Quit from the tray menu: the launcher ends, and nothing it started is left.
  const std::set<pid_t> started = DescendantsOf(launcherPid_);
  driver_->Click(icon.x, icon.y, 3);
  Window menu = 0;
  ASSERT_TRUE(WaitFor([&] { return (menu = driver_->FindMenu(tray_->panel())) != 0; }))
      << "no tray menu";
  const ScreenRect menuRect = driver_->RectOf(menu);
  e2e_test::WritePng(driver_->Grab(menuRect), kShots + "/13-tray-menu.png");
  // The second of its two items: exit.
  driver_->Click(menuRect.left + menuRect.width / 2, menuRect.top + menuRect.height * 3 / 4);
  int status = -1;
  ASSERT_TRUE(WaitFor([&] { return waitpid(launcherPid_, &status, WNOHANG) == launcherPid_; }))
      << "the launcher did not end";
  launcherPid_ = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_TRUE(WaitFor([&] { return std::none_of(started.begin(), started.end(), Alive); }))
      << "a process of the launcher outlived it";
}

}  // namespace
