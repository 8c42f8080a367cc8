/*
 * Opens a pass for the launcher or the game by gathering two things side by side: a map of the
 * local files and the directory service's answer. Enter loads the saved map, or queues files for
 * hashing when it does not load, and sends the request. Update empties the hash queue into the map
 * and then waits on result, which stays 0 until OnRequestDone has judged the answer. A game answer
 * that already carries the remote map leads to a different outcome than one that does not.
 */
#include "update/prepare_state.h"

#include <filesystem>

#include "base/file_digest.h"
#include "base/file_util.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/json_helpers.h"
#include "base/launcher_dirs.h"
#include "base/path_text.h"
#include "update/directory_answer.h"
#include "update/directory_request_path.h"
#include "update/download_manager.h"
#include "update/hash_pool.h"
#include "update/parallel_file_digests.h"
#include "update/pass_files.h"
#include "update/predownload_control.h"
#include "update/state_machine.h"
#include "update/update_host.h"
#include "update/update_messages.h"

namespace {

constexpr size_t kLongDetailBytes = 128;
constexpr const char* kSavedResponseNotice =
    "The information has been saved to file:exception/response.txt";
constexpr const char* kUnityResources = "ORYX_Data/Resources/unity_default_resources";
constexpr const char* kUnityResourcesCopy = "ORYX_Data/Resources/unity default resources";

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(FsPath(path), ignored);
}

// Stores the digest and size of the file under `key`; false when it cannot be read.
bool HashInto(VersionMap& map, const std::string& path, const std::string& key) {
  std::string digest;
  int64_t size = 0;
  // On failure the map is left as it was, including an older entry under the key.
  if (!Md5OfFile(path, digest, size)) return false;
  map[key] = VersionMapEntry{digest, size};
  return true;
}

}  // namespace

void PrepareState::Enter(State*) {
  // Comes first because the pre-download machine uses the same download manager and version maps,
  // which this pass is about to use.
  InterruptPreDownload();
  UpdateHost& context = UpdateHost::Get();
  context.PostToMainWindow(kRefreshVersionMessage, 0, 0);
  hashQueue.clear();
  hashTotal = 0;
  if (IsGamePass()) {
    BuildLocalGameMap();
  } else {
    BuildLocalLauncherMap();
  }
  // Set before the request, so that the answer's verdict is not overwritten and Update waits until
  // it arrives.
  result = 0;
  DownloadManager& downloads = DownloadManager::GetInstance();
  downloads.Request(downloads.gateUrls, BuildDirectoryRequestPath(), "", OnStateRequestDone,
                    kStatePrepare);
}

void PrepareState::BuildLocalLauncherMap() {
  for (const wchar_t* folder : {GetUpdateDirW(), GetExceptionDirW()}) {
    if (!IsDirectoryW(folder)) CreateDirectoryChainW(folder);
  }
  UpdateHost& context = UpdateHost::Get();
  const PassFiles files = PassFiles::Of(phase);
  localKey = files.localKey;
  remoteKey = files.remoteKey;
  mapPath = files.mapPath;
  const std::string& dir = files.folder;
  context.resourcesUpdated.store(0);
  VersionMap& map = context.versionMaps.Get(localKey);
  std::string errors;
  if (!LoadVersionMapFile(mapPath, map, errors)) {
    baseFolder = GetLauncherDirA();
    // The listed names need not exist: a file that cannot be read gets no entry in Update.
    for (const char* name : {"resources.zip", "SourceHanSansCNRegular.ttf",
                             "SourceHanSansCNBold.ttf", "LomaN.ttf", "LomaB.ttf"}) {
      hashQueue.push_back(dir + name);
    }
    QueueFolder(dir + "cef", {});
    hashTotal = static_cast<int>(hashQueue.size());
  }
  // The running executable is hashed every time: it may have been replaced since the map was
  // committed.
  HashInto(map, dir + "launcher.exe", "launcher.exe");
}

void PrepareState::BuildLocalGameMap() {
  UpdateHost& context = UpdateHost::Get();
  const PassFiles files = PassFiles::Of(phase);
  const std::string& dir = files.folder;
  // Done before the folder is listed below, so that a fresh copy can be hashed with the other
  // files. An existing copy is kept.
  if (FileExists(dir + kUnityResources) && !FileExists(dir + kUnityResourcesCopy)) {
    std::error_code ignored;
    std::filesystem::copy_file(FsPath(dir + kUnityResources), FsPath(dir + kUnityResourcesCopy),
                               ignored);
  }
  localKey = files.localKey;
  remoteKey = files.remoteKey;
  mapPath = files.mapPath;
  std::string errors;
  if (!LoadVersionMapFile(mapPath, context.versionMaps.Get(localKey), errors)) {
    baseFolder = dir;
    QueueFolder(dir, {"save", "update", "exception", "cef_temp"});
    hashTotal = static_cast<int>(hashQueue.size());
  }
  // Cleared for each game pass; an earlier true would make Update report kRemoteMapCarried for an
  // answer without a map.
  remoteMapCarried = false;
}

void PrepareState::QueueFolder(const std::string& folder, const std::vector<std::string>& exclude) {
  std::vector<std::string> files;
  if (ListFilesRecursive(folder, files, exclude) <= 0) return;
  hashQueue.insert(hashQueue.end(), files.begin(), files.end());
}

void PrepareState::Update() {
  UpdateHost& context = UpdateHost::Get();
  VersionMap& map = context.versionMaps.Get(localKey);
  const std::string prefix = NormalizeDirPathA(baseFolder, true);
  // Every queued file is digested within this call, several at a time on the hash pool.
  const std::vector<std::string> paths(hashQueue.begin(), hashQueue.end());
  // The queue is emptied once its paths are copied, so later ticks that just wait for the answer
  // hash nothing.
  hashQueue.clear();
  size_t remaining = paths.size();
  DigestFilesInParallel(HashPool::Shared(), paths, [&](const FileDigestResult& file) {
    // Counted down before the read check, so unreadable files also count as done in the next
    // progress value.
    --remaining;
    if (!file.read) return;
    std::string key = file.path.compare(0, prefix.size(), prefix) == 0
                          ? file.path.substr(prefix.size())
                          : file.path;
    for (char& c : key) {
      if (c == '\\') c = '/';
    }
    map[key] = VersionMapEntry{file.digest, file.size};
    const float left = static_cast<float>(remaining);
    // Hashing fills the progress up to 90. With 200 files and 50 left, (1 - 0.25) * 90 = 67.5 is
    // cut to 67. hashTotal is not 0 here, since both builders set it whenever they queue files.
    const int percent = static_cast<int>((1.0f - left / static_cast<float>(hashTotal)) * 90);
    context.PostToMainWindow(kCheckProgressMessage, 0, percent);
  });
  // Reached after the hashing, so an early answer cannot finish the state with a half-filled map.
  if (result == 0) return;
  if (result < 0) {
    FinishState(*this, StateOutcome::kFailed);
  } else {
    FinishState(*this, remoteMapCarried ? StateOutcome::kRemoteMapCarried : StateOutcome::kDone);
  }
}

void PrepareState::Exit(State*) {
  hashQueue.clear();
  hashTotal = 0;
}

void PrepareState::OnRequestDone(int code, std::string url, const char* data, int length,
                                 std::string error) {
  const std::string body = BodyText(data, length);
  if (IsGamePass()) {
    OnGameDirectoryAnswer(code, url, body, error);
  } else {
    OnLauncherDirectoryAnswer(code, url, body, error);
  }
}

void PrepareState::OnLauncherDirectoryAnswer(int code, const std::string&, const std::string& body,
                                             const std::string&) {
  // Failure is assumed until the end: each early return below, from a failed request to a missing
  // server list, leaves -1.
  result = -1;
  if (code < 0) return;
  Json::Value answer;
  std::string error;
  Json::Value others;
  if (!ParseJson(body, answer, error) || !ReadDirectoryOthers(answer, others)) return;
  UpdateHost& context = UpdateHost::Get();
  // These settings are taken over even when the server list turns out to be missing further down.
  ReadJsonMember(others, "PatchOption", context.patchOption);
  ReadJsonMember(others, "UseWebExtraParam", context.useWebExtraParam);
  bool preDlcCheck = false;
  if (ReadJsonMember(others, "PreDlcCheck", preDlcCheck)) context.preDlcCheck.store(preDlcCheck);
  Json::Value member;
  if (FindJsonMember(others, "TransToGame", member)) {
    WriteJsonFile(NormalizeDirPathA(GetSaveDirA(), true) + "TransToGame", member);
  }
  std::vector<std::string> urls;
  if (!ReadServerList(others, "DlcAddr", urls)) return;
  // Cleared first and set again only for a non-empty ForceUpdateLauncher, so the flag of an
  // earlier answer does not linger.
  context.forceLauncherUpdate.store(false);
  DownloadManager::GetInstance().SetDlcBaseUrls(urls);
  ReadJsonMember(others, "ActivityAddr", context.activityAddr);
  std::string force;
  if (FindJsonMember(others, "ForceUpdateLauncher", member) && JsonValueToText(member, force) &&
      !force.empty()) {
    context.forceLauncherUpdate.store(true);
  }
  result = 1;
}

void PrepareState::OnGameDirectoryAnswer(int code, const std::string& url, const std::string& body,
                                         const std::string& error) {
  if (FailRequest(code, url, error)) return;
  Json::Value answer;
  std::string parseError;
  if (!ParseJson(body, answer, parseError)) {
    errorText = "Parse Failed:" + parseError;
    SetBodyDetail(body);
    return;
  }
  std::vector<std::string> urls;
  if (!ReadServerList(answer, "DlcAddr", urls)) {
    errorText = "Invalid DlcAddr";
    SetBodyDetail(body);
    return;
  }
  DownloadManager::GetInstance().SetDlcBaseUrls(urls);
  Json::Value cdn;
  std::string mapText;
  Json::Value mapRoot;
  std::string mapError;
  // The CDN member holds the map as JSON text inside the JSON answer, so it is parsed a second
  // time. When it is absent or does not parse to an object, the answer is still accepted, without
  // a carried map.
  if (FindJsonMember(answer, "CDN", cdn) && JsonValueToText(cdn, mapText) &&
      ParseJson(mapText, mapRoot, mapError) && mapRoot.isObject()) {
    VersionMap& remote = UpdateHost::Get().versionMaps.Get(remoteKey);
    if (!ReadVersionMapEntries(mapRoot, remote, mapError)) {
      // A carried map with an entry the launcher must not write (a path that leaves the game
      // folder, a malformed digest) makes the whole answer unusable.
      errorText = "Load Failed:" + mapError;
      SetBodyDetail(body);
      return;
    }
    // Written only after the entries were accepted, and stored as received instead of being
    // rebuilt from them.
    PassFiles::Of(phase).WriteTmpMap(mapText);
    remoteMapCarried = true;
  }
  result = 1;
}

void PrepareState::SetBodyDetail(const std::string& body) {
  errorDetail = body;
  // A body of 128 bytes still goes into the detail in full; one of 129 goes to the file and the
  // detail becomes the notice.
  if (body.size() <= kLongDetailBytes) return;
  const std::wstring folder = GetExceptionDirW();
  if (!IsDirectoryW(folder)) CreateDirectoryChainW(folder);
  WriteTextFileW(folder + L"\\response.txt", body);
  errorDetail = kSavedResponseNotice;
}
