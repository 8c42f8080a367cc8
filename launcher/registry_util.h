// Registry text values that the launcher writes.
#pragma once

#include <string>

// Writes `text` as the REG_SZ value `valueName` of HKEY_LOCAL_MACHINE\`keyPath` (or of
// `fallbackPath` when `keyPath` cannot be opened and the fallback is not empty), unless the
// value already holds that text. 0 unchanged, 1 written, -1 failure.
int SetRegistryStringIfChanged(const std::wstring& keyPath, const std::wstring& fallbackPath,
                               const std::wstring& valueName, const std::wstring& text);
