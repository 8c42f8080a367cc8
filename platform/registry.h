// The registry as a view of the user's settings on this system. Keys and value names compare
// without regard to case, and the 32-bit view ("WOW6432Node") is the same as the native one.
// The Run key (SOFTWARE\Microsoft\Windows\CurrentVersion\Run, under HKEY_LOCAL_MACHINE or
// HKEY_CURRENT_USER) holds the autostart entries: each text value is a desktop entry
// "<name>.desktop" in $XDG_CONFIG_HOME/autostart (else ~/.config/autostart) that runs the value
// as a command. Every other value lives in a per-user store file beside it; where the store has
// none, HKEY_LOCAL_MACHINE's descriptions of the machine (its GUID, processor name, system
// version and name) are what the system says. No call needs elevated rights. Any thread.
#pragma once

#include "platform/win_error.h"
#include "platform/win_types.h"

using LSTATUS = LONG;
using REGSAM = DWORD;
using PHKEY = HKEY*;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002)))

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4

#ifndef ERROR_MORE_DATA
#define ERROR_MORE_DATA 234L
#endif

// Opens a key of HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE. Keys come into being with their
// first value, so every well-formed path opens; other roots give ERROR_INVALID_HANDLE.
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result);
LSTATUS RegCloseKey(HKEY key);
// Text values (REG_SZ) are wchar_t units with their terminating NUL. With `data` null the size
// is reported; a buffer too small gives ERROR_MORE_DATA and the size needed.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD dataSize);
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD dataSize);
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);
