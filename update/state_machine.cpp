/*
 * Runs the update as a chain of states on the worker thread. Each tick updates the current state;
 * when that state ends it calls FinishState, Successor turns its id, pass and outcome into a new
 * state object, and SetState exits the old state, swaps the new one in and enters it. Results of
 * transfers come back through the OnState functions, which compare the user value with the current
 * id. The id and phase are mirrored in atomics so that other threads need not touch the state
 * object.
 */
#include "update/state_machine.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <utility>

#include "base/thread_registry.h"
#include "update/apply_update_state.h"
#include "update/check_version_state.h"
#include "update/download_files_state.h"
#include "update/download_manager.h"
#include "update/enter_game_state.h"
#include "update/exception_state.h"
#include "update/game_folder.h"
#include "update/pass_files.h"
#include "update/predownload_control.h"
#include "update/predownload_state.h"
#include "update/prepare_state.h"
#include "update/request_patch_state.h"
#include "update/request_remote_state.h"
#include "update/state.h"
#include "update/update_host.h"

namespace {

// Written by the worker in SetState, read by any thread.
std::atomic<int> currentStateId{-1};
// Keeps the last state's phase when the holder becomes empty, because SetState stores it only for
// a state that is entered.
std::atomic<int> currentStatePhase{kPhaseGame};

State* CurrentState() { return UpdateHost::Get().currentState.get(); }

int IdOf(const State* state) { return state ? state->GetId() : -1; }

// Compares launcher against everything else, as IsGamePass does, so two different nonzero phases
// count as the same kind.
bool SamePhaseKind(const State& a, const State& b) {
  return (a.phase == kPhaseLauncher) == (b.phase == kPhaseLauncher);
}

// Only the phase number travels to the worker; the state is built inside the task, on the thread
// that owns currentState.
void PostPassStart(int phase) {
  base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [phase] {
    UpdateHost::Get().SetState(std::make_unique<PrepareState>(phase));
  });
}

// The failure of the game pass goes to the error state, of the launcher pass silently to the
// ready state.
std::unique_ptr<State> FailureSuccessor(const State& state) {
  if (state.IsGamePass()) {
    // The error fields are passed on here because the failed state is destroyed once the switch is
    // over.
    return std::make_unique<ExceptionState>(state.errorCode, state.errorText, state.errorDetail);
  }
  return std::make_unique<EnterGameState>();
}

// With patchOption 2 and an empty localGameVersion a game pass gets false and goes straight to the
// downloads, since there is no version to patch from.
bool PatchesUsable(const State& state) {
  const UpdateHost& context = UpdateHost::Get();
  const std::string& from = state.IsGamePass() ? context.localGameVersion : context.launcherVersion;
  return context.patchOption > 0 && !from.empty();
}

std::unique_ptr<State> Successor(const State& state, StateOutcome outcome) {
  // Failure is handled before the switch, so the cases below see only successful outcomes; a case
  // that does not test the outcome treats each of them as done.
  if (outcome == StateOutcome::kFailed) return FailureSuccessor(state);
  const int phase = state.phase;
  switch (state.GetId()) {
    case kStatePrepare:
      if (outcome == StateOutcome::kRemoteMapCarried)
        return std::make_unique<CheckVersionState>(phase);
      return std::make_unique<RequestRemoteState>(phase);
    case kStateRequestRemote:
      return std::make_unique<CheckVersionState>(phase);
    case kStateCheckVersion:
      // Tested before the patch check, so a pass with nothing to fetch ends here even when patches
      // could be used.
      if (outcome == StateOutcome::kUpToDate) return std::make_unique<EnterGameState>();
      if (PatchesUsable(state)) return std::make_unique<RequestPatchState>(phase);
      return std::make_unique<DownloadFilesState>(phase);
    case kStateRequestPatch:
      return std::make_unique<DownloadFilesState>(phase);
    case kStateDownloadFiles:
      return std::make_unique<ApplyUpdateState>(phase);
    case kStateApplyUpdate:
    default:  // no other state finishes a pass step
      return std::make_unique<EnterGameState>();
  }
}

}  // namespace

UpdateRecord::UpdateRecord() = default;

UpdateRecord::~UpdateRecord() = default;

// The successor is complete before SetState starts, as it reads fields of a state that SetState
// then destroys. A state should not touch its own members after calling this.
void FinishState(const State& state, StateOutcome outcome) {
  UpdateHost::Get().SetState(Successor(state, outcome));
}

void UpdateRecord::SetState(std::unique_ptr<State> next) {
  State* current = currentState.get();
  const int a = IdOf(current);
  const int b = IdOf(next.get());
  // A switch to the same id and the same kind of pass is dropped, and `next` is destroyed without
  // being entered. For two states of id 1, launcher over launcher changes nothing, while game over
  // launcher goes on and replaces it.
  if (a == b) {
    if (!current || !next) return;
    if (SamePhaseKind(*current, *next)) return;
  }
  std::fprintf(stderr, "update state %d (phase %d) -> %d (phase %d)\n", a,
               current ? current->phase : -1, b, next ? next->phase : -1);
  if (current) current->Exit(next.get());
  // The state left behind lives until the new one has entered.
  const std::unique_ptr<State> previous = std::exchange(currentState, std::move(next));
  State* entered = currentState.get();
  // Published before Enter, so other threads already see the new id while a long Enter is still
  // running.
  currentStateId.store(b);
  if (entered) currentStatePhase.store(entered->phase);
  // The switch comes before Enter: a blocking request made in Enter delivers its answer to the
  // state that is current by then.
  if (entered) entered->Enter(previous.get());
}

// A file issued with user value 5 that finishes while state 6 is current matches nothing and is
// dropped.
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

// Samples go to the download manager, not to State::OnSpeedSample. The second test on `user` keeps
// out samples of transfers issued by other states, even while those are current.
void OnStateProgress(int user, double bytesPerSecond) {
  State* state = CurrentState();
  if (state && state->GetId() == user && user == kStateDownloadFiles) {
    DownloadManager::GetInstance().AddSpeedSample(bytesPerSecond);
  }
}

void RunUpdateMachineTick() {
  UpdateHost& context = UpdateHost::Get();
  // The exchange returns the old value, so only the first tick sees false and starts the launcher
  // pass.
  if (!context.firstTickDone.exchange(true))
    context.SetState(std::make_unique<PrepareState>(kPhaseLauncher));
  // Update may replace and delete the state it runs on, so the pointer is not used afterwards; a
  // successor gets its first Update on the next tick.
  if (State* state = context.currentState.get()) state->Update();
  RunPreDownloadTick();
  DownloadManager::GetInstance().Pump();
}

int64_t UpdateMachineIdleMillis() {
  UpdateHost& context = UpdateHost::Get();
  // Before the first tick the holder is empty and would yield -1 below; testing firstTickDone
  // keeps the worker from sleeping through the start of the launcher pass.
  if (!context.firstTickDone.load() || context.preDownloadState ||
      !DownloadManager::GetInstance().Idle()) {
    return 0;
  }
  const State* state = context.currentState.get();
  return state ? state->IdleMillis() : -1;
}

void UpdateRecord::StartUpdate() {
  // Stored before the task is posted, so the new pass cannot start with the value left by an
  // earlier one.
  launchAfterUpdate.store(false);
  PostPassStart(kPhaseLauncher);
}

void UpdateRecord::StartGameUpdate(bool launch) {
  launchAfterUpdate.store(launch);
  PostPassStart(kPhaseGame);
}

void UpdateRecord::RepairGame() {
  // The removal comes before the post, so the posted preparation cannot run ahead of it.
  GameFolder(PassFiles::Of(kPhaseGame).folder).RemoveRepairTargets();
  StartGameUpdate(false);
}

void MakeReadyState() { UpdateHost::Get().SetState(std::make_unique<EnterGameState>()); }

int GetCurrentStateId() { return currentStateId.load(); }

int GetCurrentStatePhase() { return currentStatePhase.load(); }
