// The holder of the pre-download machine: its start, stop, tick and the download-manager
// callbacks that reach it. The context keeps the machine in `preDownloadState`, which changes on
// the worker thread only.
#pragma once

#include <string>

// Posts to the worker a task that creates and enters a pre-download machine when none exists.
// Any thread.
void StartPreDownload();
// Exits and deletes the machine and clears the holder: at once when `now` (the caller is on the
// worker), else in a posted worker task. Nothing happens when there is no machine.
void StopPreDownload(bool now);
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
