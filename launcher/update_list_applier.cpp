#include "launcher/update_list_applier.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/file_digest.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/json_helpers.h"
#include "base/launcher_dirs.h"
#include "base/path_text.h"
#include "base/relative_path.h"
#include "base/replacing_copy.h"
#include "platform/user_font_folder.h"
#include "update/version_map_document.h"

namespace {

std::string UpdateFolder() { return NarrowPath(GetUpdateDirW()); }

// The launcher's committed map left the old entries of the files an update deferred; now that
// they are in place it gets the digests of the placed files, so that the next launcher pass
// finds them current. A missing or unreadable map stays as it is: the next pass hashes the
// folder anyway.
UpdateListOutcome RecordInLauncherMap(UpdateListOutcome outcome) {
  if (outcome.applied.empty()) return outcome;
  const std::string mapPath = GetLauncherVersionMapPathA();
  VersionMapDocument map;
  if (!map.Load(mapPath)) return outcome;
  for (const std::string& entry : outcome.applied) {
    std::string placed;
    VersionMapEntry digest;
    if (!JoinRelativePath(GetLauncherDirA(), entry, placed) ||
        !Md5OfFile(placed, digest.md5, digest.size)) {
      continue;
    }
    std::string key = entry;
    std::replace(key.begin(), key.end(), '\\', '/');
    map.SetEntry(key, digest);
  }
  (void)map.Save(mapPath);
  return outcome;
}

}  // namespace

UpdateListApplier::UpdateListApplier(std::string listPath, std::string sourceFolder,
                                     std::vector<std::string> destinationFolders, EntryRule rule)
    : listPath_(std::move(listPath)),
      sourceFolder_(std::move(sourceFolder)),
      destinationFolders_(std::move(destinationFolders)),
      rule_(rule) {}

bool UpdateListApplier::IsAllowed(const std::string& entry) const {
  switch (rule_) {
    case EntryRule::kRelativePath:
      return IsSafeRelativePath(entry);
    case EntryRule::kFontFileName:
      return IsSafeFileName(entry) && entry.ends_with(".ttf") && entry != ".ttf";
  }
  return false;
}

UpdateListApplier::EntryResult UpdateListApplier::ApplyEntry(const std::string& entry) const {
  if (!IsAllowed(entry)) return EntryResult::kDropped;
  std::string source;
  std::vector<std::string> targets;
  bool inside = JoinRelativePath(sourceFolder_, entry, source);
  for (const std::string& folder : destinationFolders_) {
    std::string target;
    inside = inside && JoinRelativePath(folder, entry, target);
    targets.push_back(std::move(target));
  }
  std::error_code error;
  if (!inside || !std::filesystem::is_regular_file(FsPath(source), error)) {
    return EntryResult::kDropped;
  }
  for (const std::string& target : targets) {
    std::string folder, name;
    if (SplitPathA(target, folder, name) && !folder.empty()) (void)CreateDirectoryChainA(folder);
    if (!CopyFileReplacing(source, target, error)) return EntryResult::kFailed;
  }
  std::filesystem::remove(FsPath(source), error);
  return EntryResult::kApplied;
}

UpdateListOutcome UpdateListApplier::Apply() const {
  UpdateListOutcome outcome;
  std::vector<std::string> entries;
  if (!ReadJsonStringListFile(listPath_, entries)) return outcome;
  outcome.listRead = true;
  for (const std::string& entry : entries) {
    switch (ApplyEntry(entry)) {
      case EntryResult::kApplied:
        outcome.applied.push_back(entry);
        break;
      case EntryResult::kFailed:
        outcome.failed.push_back(entry);
        break;
      case EntryResult::kDropped:
        outcome.dropped.push_back(entry);
        break;
    }
  }
  if (outcome.failed.empty()) {
    std::error_code ignored;
    std::filesystem::remove(FsPath(listPath_), ignored);
  } else {
    WriteJsonStringList(listPath_, outcome.failed);
  }
  return outcome;
}

UpdateListOutcome ApplyCefUpdateList() {
  const std::string update = UpdateFolder();
  return RecordInLauncherMap(UpdateListApplier(update + "\\cef_update.txt", update,
                                               {GetLauncherDirA()},
                                               UpdateListApplier::EntryRule::kRelativePath)
                                 .Apply());
}

UpdateListOutcome ApplyFontUpdateList() {
  const std::string update = UpdateFolder();
  return RecordInLauncherMap(UpdateListApplier(update + "\\font_update.txt", update,
                                               {platform::UserFontFolder(), GetLauncherDirA()},
                                               UpdateListApplier::EntryRule::kFontFileName)
                                 .Apply());
}
