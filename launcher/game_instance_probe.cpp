/*
 * Detects a running instance by opening its named mutex and closing it again.
 */
#include "launcher/game_instance_probe.h"

#include "platform/win_kernel.h"

bool IsNamedMutexHeld(const std::wstring& name) {
  HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
  if (mutex == nullptr) return false;
  CloseHandle(mutex);
  return true;
}
