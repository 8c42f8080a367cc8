#include "update/request_remote_state.h"

#include "base/version_texts.h"
#include "update/download_manager.h"
#include "update/pass_files.h"
#include "update/state_machine.h"
#include "update/update_host.h"
#include "update/update_messages.h"

void RequestRemoteState::Enter(State*) {
  UpdateHost& context = UpdateHost::Get();
  context.PostToMainWindow(kRefreshVersionMessage, 0, 0);
  const PassFiles files = PassFiles::Of(phase);
  remoteKey = files.remoteKey;
  tmpMapPath = files.tmpMapPath;
  result = 0;
  DownloadManager& downloads = DownloadManager::GetInstance();
  downloads.Request(downloads.dlcUrls,
                    IsGamePass() ? "version_map.txt" : "launcher_version_map.txt", "",
                    OnStateRequestDone, kStateRequestRemote);
  context.PostToMainWindow(kCheckProgressMessage, 0, 95);
}

void RequestRemoteState::OnRequestDone(int code, std::string url, const char* data, int length,
                                       std::string error) {
  if (FailRequest(code, url, error)) return;
  const std::string body = BodyText(data, length);
  UpdateHost& context = UpdateHost::Get();
  VersionMap& remote = context.versionMaps.Get(remoteKey);
  std::string parseError;
  if (!ParseVersionMap(body, remote, parseError)) {
    errorText = "Load Failed:" + parseError;
    errorDetail = body;
    return;
  }
  PassFiles::Of(phase).WriteTmpMap(body);
  if (IsGamePass()) {
    context.targetGameVersion = GetMapVersion(remote);
    context.PublishGameVersionChange();
  }
  ReadVersionField(tmpMapPath, context.remoteVersion, context.remoteVersion);
  result = 1;
}

void RequestRemoteState::Update() {
  if (result == 0) return;
  FinishState(*this, result > 0 ? StateOutcome::kDone : StateOutcome::kFailed);
}
