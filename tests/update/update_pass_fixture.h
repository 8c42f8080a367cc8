#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/update/content_server_process.h"
#include "tests/update/download_fixture.h"

// What one run of the window-less launcher printed and how it ended.
struct RunnerResult {
  std::vector<std::string> lines;
  bool exited = false;  // ended by itself (not by a signal)
  int exitCode = -1;
  int signal = 0;

  // The "msg ID W L" lines of one message id, as {W, L}.
  std::vector<std::pair<int64_t, int64_t>> Messages(int id) const;
  // The "box ..." lines.
  std::vector<std::string> Boxes() const;
  // The state id of the "end" line, -1 when there is none.
  int EndState() const;
};

// A launcher folder, a game folder and a content server with a game version and a launcher
// version to serve. Game files are given by relative path and content.
class UpdatePassTest : public ::testing::Test {
 public:
  using Files = std::map<std::string, std::string>;

 protected:
  void SetUp() override;

  // Starts the server (with extra arguments) and writes the launcher's settings for it, with
  // `settings` (members of save\setting.json) added.
  void StartServer(const std::vector<std::string>& extra = {},
                   const Json::Value& settings = Json::Value(Json::objectValue));
  // The directory answer; `cdn` (the remote game map's text) is added when not empty. The
  // "DlcAddr" of the game pass and of the launcher pass point at served/game/ and
  // served/launcher/ unless given; `extraOthers` members are added to "Others".
  void WriteDirectoryAnswer(int patchOption, const std::string& cdn = "",
                            const std::string& gameDlc = "", const std::string& preDlc = "",
                            const Json::Value& extraOthers = Json::Value(Json::objectValue));
  void WriteRawDirectoryAnswer(const std::string& text);
  // Serves the game files of `version` and their flat version map.
  void ServeGame(const std::string& version, const Files& files);
  // Serves the launcher files and their map (version 1_0_0).
  void ServeLauncher(const Files& files);
  // Installs the files into the game folder with their committed map, as a finished pass would.
  void InstallGame(const std::string& version, const Files& files);
  // A patch from the old to the new content, served as patchs/<from>/<path>.patch and listed in
  // patchs/<from>/patch_list.txt.
  void ServePatches(const std::string& fromVersion, const Files& oldFiles, const Files& newFiles);

  // Runs the window-less launcher in the launcher folder with the given options; `onLine` sees
  // each output line as it comes.
  RunnerResult Run(const std::vector<std::string>& args,
                   const std::function<void(const std::string&)>& onLine = {});

  // The text of a flat version map of the files.
  static std::string MapText(const std::string& version, const Files& files);
  // Every file below the folder (relative paths with "/"), without the listed top-level names.
  static Files ReadTree(const std::string& folder, const std::vector<std::string>& skip = {});
  // Expects the game folder to hold exactly `files` besides version_map.txt, which must be the
  // map of `version`, and no tmp map.
  void ExpectGameInstalled(const std::string& version, const Files& files);

  std::vector<std::string> ServerGets(const std::string& pathPart) const;
  // The chunks that `ranges` (as the server logged them) from the `from`-th on ask for, by
  // index: a chunk resumed from within counts as the chunk it belongs to.
  static std::set<long> ChunksOf(const std::vector<std::string>& ranges, size_t from,
                                 long chunkSize);

  TempFolder temp;
  std::string served;
  std::string launcherDir;
  std::string gameDir;
  std::unique_ptr<ContentServerProcess> server;
};
