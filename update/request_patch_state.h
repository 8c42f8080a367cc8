// Fetches the patch list of the version the pass starts from. A missing or unusable list only
// means that every changed file is downloaded whole.
#pragma once

#include <string>

#include "update/state.h"

class RequestPatchState : public State {
 public:
  explicit RequestPatchState(int phase) : State(phase) {}

  int GetId() const override { return kStateRequestPatch; }
  void Enter(State* previous) override;
  void Update() override;
  void Exit(State*) override {}
  void OnRequestDone(int code, std::string url, const char* data, int length,
                     std::string error) override;

 private:
  std::string patchKey;
};
