// The update machine's frame: the successor rules of the states, the routing of
// download-manager results to the current state, the worker tick's share of the machine and the
// view of the current state that other threads may read. UpdateRecord::SetState, the one
// transition function, and the starts of the two passes (UpdateRecord::StartUpdate,
// StartGameUpdate) are defined with these.
#pragma once

#include <string>

class State;

// How a state of a pass ended. With the state's id and pass it decides the successor, so the
// whole state graph is read in one place (FinishState).
enum class StateOutcome {
  kDone,              // the step succeeded and the pass goes on
  kFailed,            // the pass failed
  kRemoteMapCarried,  // preparation: the remote map of an interrupted pass was carried over
  kUpToDate,          // the version check found no file to fetch
};

// Makes the successor of `state` for `outcome` current:
//   preparation     done: the remote map request; remote map carried: the version check
//   remote map      done: the version check
//   version check   done: the patch list request when patches can be used (patch option above
//                   0 and a version to patch from), else the downloads; up to date: ready
//   patch list      done: the downloads
//   downloads       done: the apply
//   apply           done: ready
//   any of them     failed: the error state in the game pass, silently ready in the launcher
//                   pass
// Worker thread; `state` is the current one and is deleted by the switch.
void FinishState(const State& state, StateOutcome outcome);

// The callbacks that states hand to the download manager; each result reaches the current
// state only when its id equals the user value of the call, otherwise it is dropped.
void OnStateFileDone(int user, int code, std::string url, std::string message);
void OnStateRequestDone(int user, int code, std::string url, const char* data, int length,
                        std::string error);
// Speed samples of file downloads go to the download manager while a download state is current.
void OnStateProgress(int user, double bytesPerSecond);

// The worker tick's work on the machine: on its first run a launcher pass is started; then the
// current state's Update, the pre-download machine's and one pump of the download manager.
void RunUpdateMachineTick();
// How long the worker may sleep before its next tick, in milliseconds: 0 while transfers, the
// pre-download or the current state have work; negative while nothing is due.
int64_t UpdateMachineIdleMillis();

// Makes a new ready state current (the continuation of a resource reload). Worker thread.
void MakeReadyState();

// The current state's id (-1 when there is none) and phase, as last set by the worker; any
// thread, so the main window can decide about its buttons and closing without touching the
// state object.
int GetCurrentStateId();
int GetCurrentStatePhase();
