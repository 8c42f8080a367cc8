// Registry values that the launcher writes, and the system texts it reads for telemetry.
#pragma once

#include <string>

// Writes `text` as the REG_SZ value `valueName` of HKEY_LOCAL_MACHINE\`keyPath` (or of
// `fallbackPath` when `keyPath` cannot be opened and the fallback is not empty), unless the
// value already holds that text. 0 unchanged, 1 written, -1 failure.
int SetRegistryStringIfChanged(const std::wstring& keyPath, const std::wstring& fallbackPath,
                               const std::wstring& valueName, const std::wstring& text);

// The text of the value under HKEY_LOCAL_MACHINE\`subKey` as UTF-8, whatever its type; empty
// when it cannot be read or takes 260 bytes or more.
std::string RegQueryString(const std::wstring& subKey, const std::wstring& valueName);
// The value's first four bytes as an unsigned decimal number; "0" when it cannot be read.
std::string RegQueryDwordText(const std::wstring& subKey, const std::wstring& valueName);

// "major.minor.build" of the system's version values (for example 10.0.19045).
std::string GetSystemVersionText();
// The processor's name as the system describes it.
std::string GetCpuName();
