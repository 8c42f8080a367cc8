/*
 * Owns the life of the pre-download machine on the worker thread. Start, tick and the
 * download-manager callbacks enter the machine through the holder in UpdateHost and then copy its
 * stage into an atomic. Other threads ask that atomic, so they need not touch an object the worker
 * may be deleting. Stopping empties the holder before the machine exits.
 */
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

// The held machine's stage, -1 without one, for the threads that may not look at the holder.
std::atomic<int> publishedStage{-1};

PreDownloadState* Machine() { return UpdateHost::Get().preDownloadState.get(); }

// After every entry into the machine: its stage may have changed, or it may be gone.
void PublishMachine() {
  const PreDownloadState* machine = Machine();
  publishedStage.store(machine != nullptr ? machine->Stage() : -1);
}

// The local pointer keeps the machine alive until this function returns, so Exit runs on a live
// object and deletion comes last. Finish and EndFailed reach this from inside the machine's own
// Update, which is why they touch no member afterwards.
void StopNow() {
  // The holder is cleared first: results that arrive while the machine exits find none.
  const std::unique_ptr<PreDownloadState> machine = std::move(UpdateHost::Get().preDownloadState);
  publishedStage.store(-1);
  if (machine) machine->Exit(nullptr);
}

}  // namespace

// Stage values start at 0, so an ended machine that is still held counts as existing.
bool PreDownloadExists() { return publishedStage.load() >= 0; }

int PublishedPreDownloadStage() { return publishedStage.load(); }

void HoldPreDownload(std::unique_ptr<PreDownloadState> machine) {
  UpdateHost::Get().preDownloadState = std::move(machine);
  PublishMachine();
}

void UpdateRecord::StartPreDownload() {
  base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [] {
    UpdateHost& context = UpdateHost::Get();
    if (context.preDownloadState) return;
    // This publishes stage 0; Enter then moves the machine to stage 1, hence the second publish.
    HoldPreDownload(std::make_unique<PreDownloadState>());
    context.preDownloadState->Enter(nullptr);
    PublishMachine();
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
  // Update may delete the machine, so the pointer is not used after this line and PublishMachine
  // looks it up again.
  if (PreDownloadState* machine = Machine()) machine->Update();
  PublishMachine();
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
  // The stage is still kPreStageDownloading for a downloading machine, so Exit also cancels the
  // pre-download transfers.
  StopNow();
}

void OnPreDownloadFileDone(int, int code, std::string url, std::string message) {
  if (PreDownloadState* machine = Machine()) {
    machine->OnFileDone(code, std::move(url), std::move(message));
  }
  PublishMachine();
}

void OnPreDownloadRequestDone(int, int code, std::string url, const char* data, int length,
                              std::string error) {
  if (PreDownloadState* machine = Machine()) {
    machine->OnRequestDone(code, std::move(url), data, length, std::move(error));
  }
  PublishMachine();
}

void OnPreDownloadProgress(int, double bytesPerSecond) {
  if (PreDownloadState* machine = Machine()) machine->OnSpeedSample(bytesPerSecond);
  PublishMachine();
}
