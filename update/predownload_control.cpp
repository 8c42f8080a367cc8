#include "update/predownload_control.h"

#include <atomic>
#include <memory>
#include <utility>

#include "base/thread_registry.h"
#include "update/download_manager.h"
#include "update/game_window_messages.h"
#include "update/predownload_state.h"
#include "update/update_host.h"
#include "update/update_messages.h"

namespace {

constexpr LPARAM kGameStagePaused = 2;

// Whether the holder has a machine, for the threads that may not look at the holder.
std::atomic<bool> machinePublished{false};

PreDownloadState* Machine() { return UpdateHost::Get().preDownloadState.get(); }

void StopNow() {
  // The holder is cleared first: results that arrive while the machine exits find none.
  const std::unique_ptr<PreDownloadState> machine = std::move(UpdateHost::Get().preDownloadState);
  machinePublished.store(false);
  if (machine) machine->Exit(nullptr);
}

}  // namespace

bool PreDownloadExists() { return machinePublished.load(); }

void HoldPreDownload(std::unique_ptr<PreDownloadState> machine) {
  UpdateHost::Get().preDownloadState = std::move(machine);
  machinePublished.store(Machine() != nullptr);
}

void UpdateRecord::StartPreDownload() {
  base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [] {
    UpdateHost& context = UpdateHost::Get();
    if (context.preDownloadState) return;
    HoldPreDownload(std::make_unique<PreDownloadState>());
    context.preDownloadState->Enter(nullptr);
  });
}

void UpdateRecord::StopPreDownload(bool now) {
  if (now) {
    StopNow();
    return;
  }
  base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, StopNow);
}

void RunPreDownloadTick() {
  if (PreDownloadState* machine = Machine()) machine->Update();
}

void InterruptPreDownload() {
  PreDownloadState* machine = Machine();
  if (!machine) return;
  if (machine->Stage() == kPreStageDownloading) {
    UpdateHost& context = UpdateHost::Get();
    DownloadManager& downloads = DownloadManager::GetInstance();
    downloads.ReportStepEvent("pause");
    downloads.CancelAll(kDownloadModeGame);
    context.preDownloadWanted.store(!context.preDownloadPaused.load());
    context.PostToMainWindow(kPreDownloadPageMessage, static_cast<WPARAM>(-1), -1);
    context.PostToGameWindows(kGamePreDownloadStage, 0, kGameStagePaused);
  }
  StopNow();
}

void OnPreDownloadFileDone(int, int code, std::string url, std::string message) {
  if (PreDownloadState* machine = Machine()) {
    machine->OnFileDone(code, std::move(url), std::move(message));
  }
}

void OnPreDownloadRequestDone(int, int code, std::string url, const char* data, int length,
                              std::string error) {
  if (PreDownloadState* machine = Machine()) {
    machine->OnRequestDone(code, std::move(url), data, length, std::move(error));
  }
}

void OnPreDownloadProgress(int, double bytesPerSecond) {
  if (PreDownloadState* machine = Machine()) machine->OnSpeedSample(bytesPerSecond);
}
