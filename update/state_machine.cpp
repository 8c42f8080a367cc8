#include "update/state_machine.h"

#include <atomic>
#include <cstdio>
#include <memory>

#include "base/thread_registry.h"
#include "update/download_manager.h"
#include "update/enter_game_state.h"
#include "update/game_folder.h"
#include "update/pass_files.h"
#include "update/predownload_control.h"
#include "update/prepare_state.h"
#include "update/state.h"
#include "update/update_host.h"

namespace {

// Written by the worker in SetState, read by any thread.
std::atomic<int> currentStateId{-1};
std::atomic<int> currentStatePhase{kPhaseGame};

State* CurrentState() { return UpdateHost::Get().currentState.load(); }

int IdOf(const State* state) { return state ? state->GetId() : -1; }

bool SamePhaseKind(const State& a, const State& b) {
  return (a.phase == kPhaseLauncher) == (b.phase == kPhaseLauncher);
}

void PostPassStart(int phase) {
  base::ThreadRegistry::Instance().PostTask(
      base::kThreadWorker, [phase] { UpdateHost::Get().SetState(new PrepareState(phase)); });
}

}  // namespace

void UpdateRecord::SetState(State* next) {
  State* current = currentState.load();
  const int a = IdOf(current);
  const int b = IdOf(next);
  if (a == b) {
    if (!current || !next) return;
    if (SamePhaseKind(*current, *next)) {
      delete next;
      return;
    }
  }
  std::fprintf(stderr, "update state %d (phase %d) -> %d (phase %d)\n", a,
               current ? current->phase : -1, b, next ? next->phase : -1);
  if (current) current->Exit(next);
  currentState.store(next);
  currentStateId.store(b);
  if (next) currentStatePhase.store(next->phase);
  // The switch comes before Enter: a blocking request made in Enter delivers its answer to the
  // state that is current by then.
  if (next) next->Enter(current);
  delete current;
}

void OnStateFileDone(int user, int code, std::string url, std::string message) {
  State* state = CurrentState();
  if (state && state->GetId() == user) state->OnFileDone(code, std::move(url), std::move(message));
}

void OnStateRequestDone(int user, int code, std::string url, const char* data, int length,
                        std::string error) {
  State* state = CurrentState();
  if (state && state->GetId() == user) {
    state->OnRequestDone(code, std::move(url), data, length, std::move(error));
  }
}

void OnStateProgress(int user, double bytesPerSecond) {
  State* state = CurrentState();
  if (state && state->GetId() == user && user == kStateDownloadFiles) {
    DownloadManager::GetInstance().AddSpeedSample(bytesPerSecond);
  }
}

void RunUpdateMachineTick() {
  UpdateHost& context = UpdateHost::Get();
  if (!context.firstTickDone.exchange(true)) context.SetState(new PrepareState(kPhaseLauncher));
  if (State* state = context.currentState.load()) state->Update();
  RunPreDownloadTick();
  DownloadManager::GetInstance().Pump();
}

void UpdateRecord::StartUpdate() {
  launchAfterUpdate.store(false);
  PostPassStart(kPhaseLauncher);
}

void UpdateRecord::StartGameUpdate(bool launch) {
  launchAfterUpdate.store(launch);
  PostPassStart(kPhaseGame);
}

void UpdateRecord::RepairGame() {
  GameFolder(PassFiles::Of(kPhaseGame).folder).RemoveRepairTargets();
  StartGameUpdate(false);
}

void MakeReadyState() { UpdateHost::Get().SetState(new EnterGameState()); }

int GetCurrentStateId() { return currentStateId.load(); }

int GetCurrentStatePhase() { return currentStatePhase.load(); }
