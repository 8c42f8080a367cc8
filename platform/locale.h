// The user's locale as a Windows locale identifier, taken from the locale environment
// (LC_ALL, then LC_MESSAGES, then LANG: the first one set and non-empty).
#pragma once

#include <string>

#include "platform/win_types.h"

using LCID = DWORD;

// 1033 (English, United States) when no locale is set or it is "C" or "POSIX".
LCID GetUserDefaultLCID();

namespace platform {

// The identifier of a locale name such as "ja_JP.UTF-8" or "de_AT@euro": the language's
// primary id with the territory's sub-language id (the language's default territory when the
// territory is missing or unknown). 1033 for "C", "POSIX", empty and unknown languages.
LCID LcidFromLocaleName(const std::string& name);

}  // namespace platform
