/*
 * Builds a complete update scenario on disk, runs the launcher as a child process against it and
 * reads back what came of it. SetUp lays out the folders under one temp folder, StartServer brings
 * up the content server, and the Serve and Install helpers write files with matching maps.
 * WriteDirectoryAnswer reads the server's base URL, so StartServer has to come before it. Run
 * turns the child's output and wait status into a RunnerResult, while ServerGets and
 * ExpectGameInstalled look at the server's log and the game folder afterwards. MapText produces
 * both the maps written and the map expected, so the two can be compared as text.
 */
#include "tests/update/update_pass_fixture.h"

#include <json/json.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tools/patch_writer/patch_writer.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, so callers can pass nested paths such as
// ORYX_Data/Managed/a.dll.
void WriteFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  WriteBytes(path, bytes);
}

std::string JsonText(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "\t";
  return Json::writeString(writer, value);
}

}  // namespace

std::vector<std::pair<int64_t, int64_t>> RunnerResult::Messages(int id) const {
  std::vector<std::pair<int64_t, int64_t>> found;
  // The space after the id keeps id 1 from matching "msg 12 ...". With id 5, the line "msg 5 3 7"
  // gives {3, 7}.
  const std::string prefix = "msg " + std::to_string(id) + " ";
  for (const std::string& line : lines) {
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    std::istringstream values(line.substr(prefix.size()));
    int64_t w = 0;
    int64_t l = 0;
    values >> w >> l;
    found.emplace_back(w, l);
  }
  return found;
}

std::vector<std::string> RunnerResult::Boxes() const {
  std::vector<std::string> boxes;
  for (const std::string& line : lines) {
    if (line.compare(0, 4, "box ") == 0) boxes.push_back(line.substr(4));
  }
  return boxes;
}

// The first "end" line decides; later ones are not looked at.
int RunnerResult::EndState() const {
  for (const std::string& line : lines) {
    if (line.compare(0, 4, "end ") == 0) return std::stoi(line.substr(4));
  }
  return -1;
}

void UpdatePassTest::SetUp() {
  ASSERT_FALSE(temp.path().empty());
  served = temp / "served";
  launcherDir = temp / "launcher";
  gameDir = temp / "game";
  fs::create_directories(served);
  fs::create_directories(launcherDir + "/save");
  // The runner installs fonts, as the launcher does at its start, into this test's folder.
  setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
  // The launcher learns the game folder from this file, so gameDir has to be set by now.
  Json::Value config;
  config["gamePath"] = gameDir;
  WriteFile(launcherDir + "/save/EnvConfig.json", JsonText(config));
  // A map with nothing but its version entry, for tests that serve no launcher files of their own.
  ServeLauncher({});
}

void UpdatePassTest::StartServer(const std::vector<std::string>& extra,
                                 const Json::Value& extraSettings) {
  // The server gets the path of the answer here, though the file itself is written later by
  // WriteDirectoryAnswer.
  std::vector<std::string> args = {"--directory-answer", temp / "answer.json"};
  args.insert(args.end(), extra.begin(), extra.end());
  server = std::make_unique<ContentServerProcess>(served, temp / "server.log", args);
  ASSERT_TRUE(server->ok()) << "content server did not start";
  Json::Value settings = extraSettings;
  // Appended after any gate URLs the caller passed in, whereas TrackURL replaces the caller's
  // value.
  settings["GateURLs"].append(server->BaseUrl());
  settings["TrackURL"] = server->BaseUrl() + "track";
  WriteFile(launcherDir + "/save/setting.json", JsonText(settings));
}

void UpdatePassTest::WriteDirectoryAnswer(int patchOption, const std::string& cdn,
                                          const std::string& gameDlc, const std::string& preDlc,
                                          const Json::Value& extraOthers) {
  // The caller's members go in first, so DlcAddr and PatchOption set below win over members of the
  // same name.
  Json::Value others = extraOthers;
  if (!preDlc.empty()) others["PreDlcAddr"] = preDlc;
  others["DlcAddr"] = server->BaseUrl() + "launcher/";
  others["PatchOption"] = patchOption;
  Json::Value answer;
  answer["DlcAddr"] = gameDlc.empty() ? server->BaseUrl() + "game/" : gameDlc;
  // Others is JSON text stored as a string inside the answer, not a nested object.
  answer["Others"] = JsonText(others);
  if (!cdn.empty()) answer["CDN"] = cdn;
  WriteRawDirectoryAnswer(JsonText(answer));
}

void UpdatePassTest::WriteRawDirectoryAnswer(const std::string& text) {
  WriteFile(temp / "answer.json", text);
}

std::string UpdatePassTest::MapText(const std::string& version, const Files& files) {
  Json::Value map(Json::objectValue);
  for (const auto& [path, bytes] : files) {
    map[path]["md5"] = Md5OfBytes(bytes);
    map[path]["size"] = static_cast<Json::Int64>(bytes.size());
  }
  // The version travels in the md5 field of an entry named "version", with size 0. It is set after
  // the files, so that key is not available as a file path.
  map["version"]["md5"] = version;
  map["version"]["size"] = 0;
  return JsonText(map);
}

// Files left from an earlier call stay on disk but drop out of the map unless they are in `files`
// again.
void UpdatePassTest::ServeGame(const std::string& version, const Files& files) {
  for (const auto& [path, bytes] : files) WriteFile(served + "/game/" + path, bytes);
  WriteFile(served + "/game/version_map.txt", MapText(version, files));
}

void UpdatePassTest::ServeLauncher(const Files& files) {
  for (const auto& [path, bytes] : files) WriteFile(served + "/launcher/" + path, bytes);
  WriteFile(served + "/launcher/launcher_version_map.txt", MapText("1_0_0", files));
}

void UpdatePassTest::InstallGame(const std::string& version, const Files& files) {
  for (const auto& [path, bytes] : files) WriteFile(gameDir + "/" + path, bytes);
  WriteFile(gameDir + "/version_map.txt", MapText(version, files));
}

void UpdatePassTest::ServePatches(const std::string& fromVersion, const Files& oldFiles,
                                  const Files& newFiles) {
  const std::string folder = served + "/game/patchs/" + fromVersion + "/";
  Files patches;
  for (const auto& [path, bytes] : newFiles) {
    const auto old = oldFiles.find(path);
    // Only a file present in both versions with different content gets a patch. A new or unchanged
    // file is left out of the list.
    if (old == oldFiles.end() || old->second == bytes) continue;
    const std::string oldPath = temp / "patch_old";
    const std::string newPath = temp / "patch_new";
    WriteBytes(oldPath, old->second);
    WriteBytes(newPath, bytes);
    fs::create_directories(fs::path(folder + path).parent_path());
    ASSERT_EQ(patch_writer::PatchWriter::WritePatchFile(oldPath, newPath, folder + path + ".patch"),
              "");
    // The list carries the md5 and size of the patch file itself, not of the file it produces.
    patches[path] = ReadBytes(folder + path + ".patch");
  }
  WriteFile(folder + "patch_list.txt", MapText(fromVersion, patches));
}

RunnerResult UpdatePassTest::Run(const std::vector<std::string>& args,
                                 const std::function<void(const std::string&)>& onLine) {
  std::vector<std::string> all = {UPDATE_PASS_RUNNER_PATH, launcherDir};
  all.insert(all.end(), args.begin(), args.end());
  // These pointers point into the strings of `all`, which must not change until the spawn is done.
  // The null entry ends the array, as posix_spawn requires.
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  RunnerResult result;
  int out[2];
  // On a failed pipe or spawn the result keeps its defaults: no lines, exited false, exitCode -1,
  // signal 0.
  if (pipe(out) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or the read loop below would never see end of file after
  // the child exits.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return result;
  }
  FILE* stream = fdopen(out[0], "r");
  char line[4096];
  while (stream && std::fgets(line, sizeof(line), stream)) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // Called before the next read, so `onLine` can act while the runner is still going. A line
    // over 4095 characters arrives in pieces.
    if (onLine) onLine(text);
    result.lines.push_back(text);
  }
  if (stream) std::fclose(stream);
  int status = 0;
  // Waits only after the output is drained; waiting first could hang with the child blocked on a
  // full pipe.
  waitpid(pid, &status, 0);
  result.exited = WIFEXITED(status);
  result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
  // A run ended by SIGKILL gives exited false, exitCode -1 and signal SIGKILL.
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return result;
}

UpdatePassTest::Files UpdatePassTest::ReadTree(const std::string& folder,
                                               const std::vector<std::string>& skip) {
  Files files;
  std::error_code error;
  // With the error code, a folder that does not exist yields an empty result instead of an
  // exception. Empty subfolders leave no trace in it either.
  for (auto it = fs::recursive_directory_iterator(folder, error);
       it != fs::recursive_directory_iterator(); ++it) {
    const std::string relative = fs::relative(it->path(), folder).generic_string();
    const std::string top = relative.substr(0, relative.find('/'));
    if (std::find(skip.begin(), skip.end(), top) != skip.end()) {
      // Keeps the walk from descending into a skipped folder at all.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) files[relative] = ReadBytes(it->path().string());
  }
  return files;
}

void UpdatePassTest::ExpectGameInstalled(const std::string& version, const Files& files) {
  Files installed = ReadTree(gameDir, {"save"});
  ASSERT_EQ(installed.count("version_map.txt"), 1u);
  EXPECT_EQ(installed["version_map.txt"], MapText(version, files));
  installed.erase("version_map.txt");
  EXPECT_EQ(installed.count("tmp_version_map.txt"), 0u);
  std::vector<std::string> names;
  for (const auto& [path, bytes] : installed) names.push_back(path);
  std::vector<std::string> expected;
  for (const auto& [path, bytes] : files) expected.push_back(path);
  // Both lists come from sorted maps, so equal sets of paths compare equal.
  EXPECT_EQ(names, expected);
  for (const auto& [path, bytes] : files) {
    // Compares inside EXPECT_TRUE so that a failure names the path rather than printing whole file
    // contents.
    EXPECT_TRUE(installed[path] == bytes) << path << " differs";
  }
}

// The log covers every run since the server started, so tests compare counts from before and after
// a run.
std::vector<std::string> UpdatePassTest::ServerGets(const std::string& pathPart) const {
  std::vector<std::string> gets;
  for (const std::string& line : server->LogLines()) {
    if (line.compare(0, 4, "GET ") == 0 && line.find(pathPart) != std::string::npos) {
      gets.push_back(line);
    }
  }
  return gets;
}

std::set<long> UpdatePassTest::ChunksOf(const std::vector<std::string>& ranges, size_t from,
                                        long chunkSize) {
  std::set<long> chunks;
  for (size_t i = from; i < ranges.size(); ++i) {
    const size_t digits = ranges[i].find_first_of("0123456789");
    // stol stops at the first non-digit: "2500-2999" with a chunkSize of 1000 gives 2500 / 1000 =
    // chunk 2. Entries without digits are passed over.
    if (digits != std::string::npos) chunks.insert(std::stol(ranges[i].substr(digits)) / chunkSize);
  }
  return chunks;
}
