#include "update/apply_update_state.h"

#include "update/enter_game_state.h"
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
  for (const auto& [path, entry] : context.versionMaps.Get(kUpdateGameVersion)) {
    // The game pass never replaces the launcher.
    if (path != "launcher.exe") pendingFiles.push_back(path);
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
      context.SetState(result > 0 ? new EnterGameState() : MakeFailureState());
    }
    return;
  }
  if (result == 0) return;
  if (context.resourcesUpdated.load() != 0) {
    result = 0;  // the continuation of the reload replaces this state
    ReloadResourcesThen(MakeReadyState);
    return;
  }
  context.SetState(new EnterGameState());
}

void ApplyUpdateState::Exit(State*) {
  fileCount = 0;
  pendingFiles.clear();
}
