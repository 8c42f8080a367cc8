// Whether a program that marks its running instance with a named mutex is running now, for
// telemetry's pre-download report. The probe only opens the name: it never creates or holds
// the mutex, so a game starting at the same moment cannot mistake the launcher for itself.
#pragma once

#include <string>

// The game's single-instance mutex.
inline constexpr const wchar_t* kGameInstanceMutexName = L"_Oryx_Instance_";

// True while some process holds the named mutex.
bool IsNamedMutexHeld(const std::wstring& name);
