// Compares the local and the remote map of the pass into the update map and decides how the
// pass goes on: to the patch list or the downloads when files changed; otherwise it commits the
// remote map and ends the pass in the ready state (after a resource reload when the launcher's
// resource archive was replaced or removed).
#pragma once

#include <string>
#include <vector>

#include "update/state.h"
#include "update/version_map.h"

class CheckVersionState : public State {
 public:
  explicit CheckVersionState(int phase) : State(phase) {}

  int GetId() const override { return kStateCheckVersion; }
  void Enter(State* previous) override;
  void Update() override;
  void Exit(State* next) override;

 private:
  // Drops from the update map what an interrupted application of the same version put in
  // place.
  void SkipAppliedFiles(VersionMap& update);
  void RemoveDroppedResourceArchive();
  void CommitRemoteMap();

  std::string localKey;
  std::string remoteKey;
  std::string updateKey;
  std::vector<std::string> localOnly;
};
