// The update machine's frame: the routing of download-manager results to the current state,
// the worker tick's share of the machine and the view of the current state that other threads
// may read. UpdateRecord::SetState, the one transition function, and the starts of the two
// passes (UpdateRecord::StartUpdate, StartGameUpdate) are defined with these.
#pragma once

#include <string>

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

// Makes a new ready state current (the continuation of a resource reload). Worker thread.
void MakeReadyState();

// The current state's id (-1 when there is none) and phase, as last set by the worker; any
// thread, so the main window can decide about its buttons and closing without touching the
// state object.
int GetCurrentStateId();
int GetCurrentStatePhase();
