// Whole self-updates with real processes: a launcher's own pass fetches a newer launcher, a
// browser-runtime file or a font from the content server into the update folder; when the
// launcher is closed, the temporary copy it starts puts them in place and removes itself, and
// the launcher in place runs. A pass that changed nothing deferred starts no copy.
#include <gtest/gtest.h>
#include <json/json.h>
#include <signal.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/file_digest.h"
#include "tests/launcher/entry_process.h"
#include "tests/launcher/temp_dir.h"
#include "tests/update/content_server_process.h"

namespace {

namespace fs = std::filesystem;
using entry_test::LauncherProcess;
using entry_test::WaitUntil;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string JsonText(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "\t";
  return Json::writeString(writer, value);
}

// Serves `files` (relative path, bytes) below `folder` with their flat launcher version map.
void ServeLauncherFiles(const fs::path& folder,
                        const std::vector<std::pair<std::string, std::string>>& files) {
  Json::Value map(Json::objectValue);
  for (const auto& [path, bytes] : files) {
    Write(folder / path, bytes);
    std::string digest;
    int64_t size = 0;
    ASSERT_TRUE(Md5OfFile((folder / path).string(), digest, size));
    map[path]["md5"] = digest;
    map[path]["size"] = static_cast<Json::Int64>(size);
  }
  map["version"]["md5"] = "1_0_1";
  map["version"]["size"] = 0;
  Write(folder / "launcher_version_map.txt", JsonText(map));
}

struct SelfUpdateCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> served;  // the launcher files on the server
  // Left in the update folder by the pass, and the list naming them.
  std::vector<std::string> deferred;
  const char* list;
  // In place (below the test's folder) once the launcher has been closed.
  std::vector<std::pair<std::string, std::string>> afterClose;
  bool temporaryCopy;  // closing starts the temporary copy
};

// Built when the test runs: the cases hold the launcher program's bytes.
std::vector<SelfUpdateCase> SelfUpdateCases() {
  const std::string current = Read(LAUNCHER_EXE_PATH);
  const std::string newer = current + "\nthe new launcher build\n";
  return {
      {"new launcher and browser runtime",
       {{"launcher.exe", newer}, {"cef/libruntime.so", "runtime"}},
       {"launcher.exe", "cef/libruntime.so"},
       "cef_update.txt",
       {{"game launcher/launcher.exe", newer}, {"game launcher/cef/libruntime.so", "runtime"}},
       true},
      {"new font only",
       {{"LomaN.ttf", "font bytes"}},
       {"LomaN.ttf"},
       "font_update.txt",
       {{"game launcher/launcher.exe", current},
        {"game launcher/LomaN.ttf", "font bytes"},
        {"game launcher/data/fonts/LomaN.ttf", "font bytes"}},
       true},
      {"only files the running launcher replaces itself",
       {{"other.dat", "data"}},
       {},
       nullptr,
       {{"game launcher/launcher.exe", current}, {"game launcher/other.dat", "data"}},
       false},
  };
}

// A content server in `dir` that offers `served` as the launcher's files, and the launcher
// folder `folder` set up to update from it.
std::unique_ptr<ContentServerProcess> StartLauncherServer(
    const fs::path& dir, const fs::path& folder,
    const std::vector<std::pair<std::string, std::string>>& served) {
  ServeLauncherFiles(dir / "served" / "launcher", served);
  auto server = std::make_unique<ContentServerProcess>(
      (dir / "served").string(), (dir / "server.log").string(),
      std::vector<std::string>{"--directory-answer", (dir / "answer.json").string()});
  if (!server->ok()) return server;
  Json::Value others;
  others["DlcAddr"] = server->BaseUrl() + "launcher/";
  others["PatchOption"] = 0;
  Json::Value answer;
  answer["DlcAddr"] = server->BaseUrl() + "game/";
  answer["Others"] = JsonText(others);
  Write(dir / "answer.json", JsonText(answer));
  Json::Value settings;
  settings["GateURLs"].append(server->BaseUrl());
  settings["TrackURL"] = server->BaseUrl() + "track";
  Write(folder / "save" / "setting.json", JsonText(settings));
  Json::Value config;
  config["gamePath"] = (dir / "game").string();
  Write(folder / "save" / "EnvConfig.json", JsonText(config));
  return server;
}

TEST(EntrySelfUpdateTest, ClosedLauncherLetsItsTemporaryCopyPutTheFetchedFilesInPlace) {
  entry_test::UseOwnWindowStation();
  for (const SelfUpdateCase& c : SelfUpdateCases()) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path folder = dir.path() / "game launcher";
    const auto server = StartLauncherServer(dir.path(), folder, c.served);
    ASSERT_TRUE(server->ok());
    // Left by an earlier self-update: a restart overwrites it before the launcher ends.
    Write(folder / "launcher_temp.exe", "stale copy");

    LauncherProcess old(folder, {});
    ASSERT_NE(old.WaitForMainWindow(), nullptr);
    // The pass cannot replace the running program, the runtime or the fonts: they wait in the
    // update folder with their list. The committed map is written last.
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / "launcher_version_map.txt"); }));
    for (const std::string& path : c.deferred) {
      EXPECT_TRUE(fs::exists(folder / "update" / path)) << path;
      if (path == "launcher.exe") continue;  // the executable is not listed
      EXPECT_NE(Read(folder / "update" / c.list).find("\"" + path + "\""), std::string::npos)
          << path;
    }
    EXPECT_EQ(Read(folder / "launcher.exe"), Read(LAUNCHER_EXE_PATH));

    // No other process may close the main window; the user's quit ends the run the same way.
    EXPECT_EQ(old.Terminate(), 0);
    if (!c.temporaryCopy) {
      EXPECT_EQ(Read(folder / "launcher_temp.exe"), "stale copy") << "a copy was started";
      for (const auto& [path, bytes] : c.afterClose)
        EXPECT_EQ(Read(dir.path() / path), bytes) << path;
      continue;
    }

    // The temporary copy waited for the old launcher to end, took the files and deleted itself.
    EXPECT_TRUE(WaitUntil([&] {
      return !fs::exists(folder / "launcher_temp.exe") && !fs::exists(folder / "update" / c.list);
    }));
    for (const auto& [path, bytes] : c.afterClose)
      EXPECT_EQ(Read(dir.path() / path), bytes) << path;
    // The listed files were moved; the executable is copied.
    for (const std::string& path : c.deferred) {
      if (path == "launcher.exe") continue;
      EXPECT_FALSE(fs::exists(folder / "update" / path)) << path;
    }
    // Closing applies the update without starting a launcher again.
    EXPECT_EQ(entry_test::FindLauncherMainWindow(), nullptr);

    // The program in place is a working launcher.
    LauncherProcess next(folder, {});
    ASSERT_TRUE(next.started());
    EXPECT_NE(next.WaitForMainWindow(), nullptr);
    EXPECT_EQ(next.Terminate(), 0);
  }
}

// A launcher ended by a signal in the ready state shuts down as a closed one does: a closed
// terminal (SIGHUP) applies the fetched launcher like a request to stop (SIGTERM).
TEST(EntrySelfUpdateTest, SignalledLauncherAppliesTheFetchedLauncher) {
  entry_test::UseOwnWindowStation();
  const std::string newer = Read(LAUNCHER_EXE_PATH) + "\nthe new launcher build\n";
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    TempDir dir;
    const fs::path folder = dir.path() / "game launcher";
    const auto server = StartLauncherServer(dir.path(), folder, {{"launcher.exe", newer}});
    ASSERT_TRUE(server->ok());

    LauncherProcess old(folder, {});
    ASSERT_NE(old.WaitForMainWindow(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / "launcher_version_map.txt"); }));
    ASSERT_TRUE(fs::exists(folder / "update" / "launcher.exe"));

    EXPECT_EQ(old.Terminate(signal), 0);
    EXPECT_TRUE(WaitUntil([&] { return !fs::exists(folder / "launcher_temp.exe"); }));
    EXPECT_EQ(Read(folder / "launcher.exe"), newer);
  }
}

}  // namespace
