#include "forms/update_activity.h"

#include "update/predownload_control.h"
#include "update/state.h"
#include "update/state_machine.h"

bool IsUpdatePassRunning() {
  const int id = GetCurrentStateId();
  if (id < 0 || id == kStateNone) return false;
  return GetCurrentStatePhase() == kPhaseLauncher ||
         (id >= kStatePrepare && id <= kStateApplyUpdate);
}

bool IsLauncherBusy() { return IsUpdatePassRunning() || PreDownloadExists(); }
