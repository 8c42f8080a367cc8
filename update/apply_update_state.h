// Puts the downloaded files of a pass into place and commits the pass's map. The launcher pass
// runs whole inside Enter and leaves the files the running launcher cannot replace for the
// self-update; the game pass runs in slices of one second per tick, recording what it applied
// in update\apply_list.txt.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "update/apply_list.h"
#include "update/state.h"
#include "update/version_map.h"

class ApplyUpdateState : public State {
 public:
  explicit ApplyUpdateState(int phase) : State(phase) {}

  int GetId() const override { return kStateApplyUpdate; }
  void Enter(State* previous) override;
  void Update() override;
  void Exit(State* next) override;

  // Game pass only.
  int fileCount = 0;                     // pending files when the apply started
  std::deque<std::string> pendingFiles;  // still to apply, in key order
  std::vector<std::string> failedFiles;  // "path" or "path(code)"
  ApplyList applyList;
  // The installed version's committed map: the digests of the files its patches were made
  // from.
  VersionMap committedMap;
};

// The whole launcher-files apply: sets the state's result (1 or -1) and error fields.
void ApplyLauncherFiles(ApplyUpdateState& state);
// One slice of the game-files apply; sets the result once nothing is pending.
void ApplyGameFiles(ApplyUpdateState& state);
