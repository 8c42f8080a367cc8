// Resources of the executable: a table that the build generates from the files under
// resources/ (see resources/embed.cmake). Names and types are strings or MAKEINTRESOURCEW ids.
#pragma once

#include "platform/win_types.h"

#define RT_RCDATA MAKEINTRESOURCEW(10)

// Looks a resource up by name and type (strings compare case-insensitively, as on Windows).
// The module must be null or the executable's handle.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL resourceData);
