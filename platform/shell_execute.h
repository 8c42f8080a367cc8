// Opening a document through the desktop: on this system only web links, handed to the
// user's browser by xdg-open.
#pragma once

#include "platform/win_types.h"

// Failure results of ShellExecuteA; any result above 32 is a success.
#define SE_ERR_FNF 2
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

// Opens `file` with the verb "open" (or a null verb) when it is an absolute http or https URL:
// xdg-open is started with the URL as its one argument, never through a shell, and runs on
// without being waited for. Anything else is refused with SE_ERR_NOASSOC and logged. The
// owner window, parameters, folder and show command have no use for a URL and are ignored.
// Any thread.
HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                        LPCSTR directory, INT showCmd);
