#include "update/request_patch_state.h"

#include "update/download_manager.h"
#include "update/pass_files.h"
#include "update/state_machine.h"
#include "update/update_host.h"

void RequestPatchState::Enter(State*) {
  patchKey = PassFiles::Of(phase).patchKey;
  UpdateHost::Get().versionMaps.ResetVersionMap(patchKey);
  result = 0;
  DownloadManager& downloads = DownloadManager::GetInstance();
  const std::string path = BuildPatchPath("patch_list.txt");
  if (path.empty()) {
    result = -1;  // no usable version to patch from: every file is downloaded whole
    return;
  }
  downloads.Request(downloads.dlcUrls, path, "", OnStateRequestDone, kStateRequestPatch);
}

void RequestPatchState::OnRequestDone(int code, std::string, const char* data, int length,
                                      std::string) {
  result = -1;
  if (code < 0) return;
  const std::string body = BodyText(data, length);
  std::string errors;
  // A list that does not parse leaves the patch map empty: every file is then taken whole.
  (void)ParseVersionMap(body, UpdateHost::Get().versionMaps.Get(patchKey), errors);
  result = 1;
}

void RequestPatchState::Update() {
  if (result == 0) return;
  FinishState(*this, StateOutcome::kDone);
}
