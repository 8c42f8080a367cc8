// Downloads every changed file of the pass, or the patch that turns the installed file into the
// new one, into the launcher's update folder; the game pass first takes over what a pre-download
// of the target version already fetched. When every download finished the pass goes on to the
// application.
#pragma once

#include <string>

#include "update/state.h"

class DownloadFilesState : public State {
 public:
  explicit DownloadFilesState(int phase) : State(phase) {}

  int GetId() const override { return kStateDownloadFiles; }
  void Enter(State* previous) override;
  void Update() override;
  void Exit(State* next) override;
  void OnFileDone(int code, std::string url, std::string message) override;

 private:
  // The pre-download folder of the target version when its files may be taken over, else empty.
  std::string TakeOverFolder() const;

  int queued = 0;
  int finished = 0;
};
