// Downloads the next game version's changed files beside the installed one, which stays
// playable: asks the directory service for the pre-download servers, fetches the next
// version's map (and, with patching on, its patch list) and downloads every differing file into
// update\predownload\<version>\ under its MD5 digest. A later game-files pass takes the files
// over. It runs beside the current update state and is never made current; the context holds
// at most one (see predownload_control.h). Worker thread only.
#pragma once

#include <string>
#include <vector>

#include "update/state.h"

enum PreDownloadStage : int {
  kPreStageEnded = 0,  // ended, or waiting for the error dialog
  kPreStageDirectory = 1,
  kPreStageRemoteMap = 2,
  kPreStagePatchList = 3,
  kPreStageDownloading = 4,
  kPreStageFinishing = 5,
  kPreStageFailed = 6,
};

class PreDownloadState : public State {
 public:
  PreDownloadState() = default;

  int GetId() const override { return kStatePreDownload; }
  void Enter(State* previous) override;
  // `result` is the go value: above 0 runs the action of `stage`, 0 waits, below 0 failed.
  // May delete this object (finish, failure without text): nothing is touched afterwards.
  void Update() override;
  void Exit(State* next) override;
  void OnFileDone(int code, std::string url, std::string message) override;
  void OnRequestDone(int code, std::string url, const char* data, int length,
                     std::string error) override;
  void OnSpeedSample(double bytesPerSecond) override;

  int Stage() const { return stage; }

 private:
  void RequestFromServers(bool gate, const std::string& path);
  void OnDirectoryAnswer(const std::string& text);
  void OnRemoteMap(const std::string& text);
  void QueueDownloads();
  void WatchDownloads();
  void Finish();
  // The failure end; deletes this object when there is no text to show.
  void EndFailed();
  void Fail(int code, std::string text, std::string detail);
  // update\predownload\<version>\ with a trailing separator.
  static std::string VersionFolder();

  // The pre-download servers of the directory answer. The machine keeps its own copy: the ready
  // state's background check replaces the download manager's lists while the machine runs.
  std::vector<std::string> servers;
  int stage = kPreStageEnded;
  int pendingCount = 0;  // queued files not yet finished
  bool hasDifferences = false;
};
