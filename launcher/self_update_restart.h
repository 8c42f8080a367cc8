// Starting the temporary launcher copy that finishes a self-update once this launcher has
// ended: it copies the new launcher.exe into place, applies the browser-runtime and font
// lists of the update folder and may start the launcher again.
#pragma once

#include <string>

// Paths relative to the launcher folder, the working folder of every launcher process.
inline constexpr const wchar_t* kLauncherExePath = L".\\launcher.exe";
inline constexpr const wchar_t* kLauncherTempExePath = L".\\launcher_temp.exe";
inline constexpr const wchar_t* kUpdatedLauncherExePath = L".\\update\\launcher.exe";
// The name under which the temporary copy runs; only a file of this name deletes itself.
inline constexpr const char* kLauncherTempExeName = "launcher_temp.exe";

// Copies launcher.exe over launcher_temp.exe (a failed copy is ignored) and starts that copy
// as `launcher_temp.exe replace "<source>" "<target>" "<run>"`: with `replace` the source is
// update\launcher.exe and the target launcher.exe, otherwise both are empty. `run` is the
// program the copy starts when it is done; empty starts nothing.
void RestartForSelfUpdate(const std::wstring& run, bool replace);
