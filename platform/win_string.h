// Conversions between wide text (UTF-32 wchar_t on Linux) and narrow text. The narrow
// "ANSI code page" is UTF-8 here, so CP_ACP and CP_UTF8 convert the same way; invalid input
// becomes U+FFFD.
#pragma once

#include "platform/win_types.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_UTF8 65001

#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_ERR_INVALID_CHARS 0x00000080

// cbMultiByte / cchWideChar of -1 means "up to and including the terminating NUL".
// With a zero output size the functions return the size needed. Returns 0 on error
// (ERROR_INSUFFICIENT_BUFFER, ERROR_INVALID_PARAMETER, or ERROR_NO_UNICODE_TRANSLATION when
// the *_ERR_INVALID_CHARS flag is given and the input is invalid).
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int cbMultiByte,
                        LPWSTR wideChar, int cchWideChar);
// lpDefaultChar must be null and lpUsedDefaultChar null or ignored: UTF-8 can encode every
// valid code point.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wideChar, int cchWideChar,
                        LPSTR multiByte, int cbMultiByte, LPCSTR defaultChar,
                        BOOL* usedDefaultChar);
