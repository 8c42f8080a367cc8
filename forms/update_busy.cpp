#include "forms/update_busy.h"

#include "update/state.h"
#include "update/state_machine.h"

namespace {

bool IsPassStep(int id) { return id >= kStatePrepare && id <= kStateApplyUpdate; }

}  // namespace

bool IsUpdateIdle() {
  const int id = GetCurrentStateId();
  if (id < 0) return true;
  return GetCurrentStatePhase() == kPhaseGame && !IsPassStep(id);
}

bool IsGameStepRunning() {
  return GetCurrentStatePhase() == kPhaseGame && IsPassStep(GetCurrentStateId());
}

bool IsUpdateBusy() {
  const int id = GetCurrentStateId();
  return IsPassStep(id) && id != kStateRequestPatch;
}
