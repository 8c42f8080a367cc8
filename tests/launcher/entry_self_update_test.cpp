// A whole self-update with real processes: a launcher's own pass fetches a newer launcher and
// a browser-runtime file from the content server into the update folder; when the launcher is
// closed, the temporary copy it starts puts them in place and removes itself, and the new
// launcher runs.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "launcher/file_digest.h"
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

TEST(EntrySelfUpdateTest, ClosedLauncherIsReplacedByTheOneItsPassFetched) {
  entry_test::UseOwnWindowStation();
  TempDir dir;
  const fs::path served = dir.path() / "served";
  const fs::path folder = dir.path() / "game launcher";
  const std::string newLauncher = Read(LAUNCHER_EXE_PATH) + "\nthe new launcher build\n";
  const std::string runtime = "browser runtime library";
  ServeLauncherFiles(served / "launcher",
                     {{"launcher.exe", newLauncher}, {"cef/libruntime.so", runtime}});

  ContentServerProcess server(served.string(), (dir.path() / "server.log").string(),
                              {"--directory-answer", (dir.path() / "answer.json").string()});
  ASSERT_TRUE(server.ok());
  Json::Value others;
  others["DlcAddr"] = server.BaseUrl() + "launcher/";
  others["PatchOption"] = 0;
  Json::Value answer;
  answer["DlcAddr"] = server.BaseUrl() + "game/";
  answer["Others"] = JsonText(others);
  Write(dir.path() / "answer.json", JsonText(answer));
  Json::Value settings;
  settings["GateURLs"].append(server.BaseUrl());
  settings["TrackURL"] = server.BaseUrl() + "track";
  Write(folder / "save" / "setting.json", JsonText(settings));
  Json::Value config;
  config["gamePath"] = (dir.path() / "game").string();
  Write(folder / "save" / "EnvConfig.json", JsonText(config));

  LauncherProcess old(folder, {});
  const HWND window = old.WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  // The pass cannot replace the running program or the runtime: both wait in the update
  // folder with the runtime's list, and the committed map is written last.
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / "launcher_version_map.txt"); }));
  EXPECT_EQ(Read(folder / "update" / "launcher.exe"), newLauncher);
  EXPECT_EQ(Read(folder / "update" / "cef" / "libruntime.so"), runtime);
  EXPECT_NE(Read(folder / "update" / "cef_update.txt").find("\"cef/libruntime.so\""),
            std::string::npos);
  EXPECT_EQ(Read(folder / "launcher.exe"), Read(LAUNCHER_EXE_PATH));
  EXPECT_FALSE(fs::exists(folder / "cef" / "libruntime.so"));

  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(old.Wait(), 0);

  // The temporary copy waited for the old launcher to end, took the files and deleted itself.
  EXPECT_TRUE(WaitUntil([&] {
    return !fs::exists(folder / "launcher_temp.exe") &&
           !fs::exists(folder / "update" / "cef_update.txt");
  }));
  EXPECT_EQ(Read(folder / "launcher.exe"), newLauncher);
  EXPECT_EQ(Read(folder / "cef" / "libruntime.so"), runtime);
  EXPECT_FALSE(fs::exists(folder / "update" / "cef" / "libruntime.so"));
  // Closing applies the update without starting a launcher again.
  EXPECT_EQ(entry_test::FindLauncherMainWindow(), nullptr);

  // The replaced program is a working launcher, now with the runtime folder beside it.
  LauncherProcess updated(folder, {});
  ASSERT_TRUE(updated.started());
  EXPECT_NE(updated.WaitForMainWindow(), nullptr);
  EXPECT_EQ(updated.Terminate(), 0);
}

}  // namespace
