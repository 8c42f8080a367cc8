// Fetches the remote version map of the pass from the content servers and keeps a copy of it
// beside the committed map.
#pragma once

#include <string>

#include "update/state.h"

class RequestRemoteState : public State {
 public:
  explicit RequestRemoteState(int phase) : State(phase) {}

  int GetId() const override { return kStateRequestRemote; }
  void Enter(State* previous) override;
  void Update() override;
  void Exit(State*) override {}
  void OnRequestDone(int code, std::string url, const char* data, int length,
                     std::string error) override;

 private:
  std::string remoteKey;
  std::string tmpMapPath;  // UTF-8
};
