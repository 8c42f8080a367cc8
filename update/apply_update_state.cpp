#include "update/apply_update_state.h"

#include <algorithm>

#include "update/pass_files.h"
#include "update/patch_cancel_flag.h"
#include "update/resource_reload.h"
#include "update/state_machine.h"
#include "update/update_host.h"
#include "update/update_messages.h"

void ApplyUpdateState::Enter(State*) {
  UpdateHost& context = UpdateHost::Get();
  context.PostToMainWindow(kRefreshVersionMessage, 0, 0);
  result = 0;
  PatchCancelRequested.store(false);
  if (!IsGamePass()) {
    ApplyLauncherFiles(*this);
    return;
  }
  if (ReadApplyList(PassFiles::ApplyListPath(), applyList) &&
      applyList.version != context.targetGameVersion) {
    applyList.fileList.clear();
  }
  applyList.version = context.targetGameVersion;
  pendingFiles.clear();
  const VersionMap& update = context.versionMaps.Get(kUpdateGameVersion);
  for (const auto& [path, entry] : update) {
    // The game pass never replaces the launcher.
    if (path != "launcher.exe") pendingFiles.push_back(path);
  }
  // A listed file that is pending again was recorded by a run that ended before it was in
  // place: it is listed anew when it is applied, so the list names only files in place and at
  // most the one being applied.
  auto& listed = applyList.fileList;
  listed.erase(std::remove_if(listed.begin(), listed.end(),
                              [&](const std::string& path) { return update.count(path) != 0; }),
               listed.end());
  std::string errors;
  if (!LoadVersionMapFile(PassFiles::Of(phase).mapPath, committedMap, errors)) {
    committedMap.clear();
  }
  fileCount = static_cast<int>(pendingFiles.size());
  failedFiles.clear();
  context.PostToMainWindow(kCheckProgressMessage, 0, 0);
}

void ApplyUpdateState::Update() {
  UpdateHost& context = UpdateHost::Get();
  if (IsGamePass()) {
    if (result == 0) {
      ApplyGameFiles(*this);
    } else {
      FinishState(*this, result > 0 ? StateOutcome::kDone : StateOutcome::kFailed);
    }
    return;
  }
  if (result == 0) return;
  if (context.resourcesUpdated.load() != 0) {
    result = 0;  // the continuation of the reload replaces this state
    ReloadResourcesThen(MakeReadyState);
    return;
  }
  FinishState(*this, StateOutcome::kDone);
}

void ApplyUpdateState::Exit(State*) {
  fileCount = 0;
  pendingFiles.clear();
}
