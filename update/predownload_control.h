// The holder of the pre-download machine: its tick, its interruption by a pass and the
// download-manager callbacks that reach it (its start and stop are UpdateRecord's). The
// context keeps the machine in `preDownloadState`, which changes on the worker thread only.
#pragma once

#include <memory>
#include <string>

class PreDownloadState;

// Whether a pre-download machine exists, as the worker last published it; any thread. The
// machine itself is never read this way.
bool PreDownloadExists();
// The machine's stage (PreDownloadStage of predownload_state.h) as the worker last published
// it after entering the machine, or -1 without a machine; any thread.
int PublishedPreDownloadStage();
// Worker thread: puts the machine in the context's holder (null empties it) and publishes
// whether one exists. The machine is not entered.
void HoldPreDownload(std::unique_ptr<PreDownloadState> machine);

// The worker tick's share: the machine's Update, when one exists.
void RunPreDownloadTick();
// A pass of the update machine begins: a downloading machine is paused (its transfers are
// cancelled, their resume files stay) and remembers in preDownloadWanted whether it should start
// again; then any machine is deleted. Worker thread.
void InterruptPreDownload();

// The callbacks the machine gives to the download manager. They ignore the user value and do
// nothing when the context holds no machine (late results of a stopped machine).
void OnPreDownloadFileDone(int user, int code, std::string url, std::string message);
void OnPreDownloadRequestDone(int user, int code, std::string url, const char* data, int length,
                              std::string error);
void OnPreDownloadProgress(int user, double bytesPerSecond);
