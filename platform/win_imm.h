// The input method manager as the edit control uses it: a window's input context, the
// strings of the composition in progress and the place of the composition window. A
// composition reaches the focused top-level window as WM_IME_STARTCOMPOSITION, one
// WM_IME_COMPOSITION per change (lParam: GCS_* of what changed) and WM_IME_ENDCOMPOSITION;
// committed text follows its WM_IME_COMPOSITION (GCS_RESULTSTR) as WM_CHAR messages.
#pragma once

#include "platform/win_types.h"

LAUNCHER_DECLARE_HANDLE(HIMC);

#define VK_PROCESSKEY 0xE5  // the key's meaning is in the input method's hands

#define GCS_COMPSTR 0x0008
#define GCS_CURSORPOS 0x0080
#define GCS_RESULTSTR 0x0800
#define IMM_ERROR_NODATA (-1)
#define IMM_ERROR_GENERAL (-2)

#define CFS_DEFAULT 0x0000
#define CFS_RECT 0x0001
#define CFS_POINT 0x0002
#define CFS_FORCE_POSITION 0x0020

struct COMPOSITIONFORM {
  DWORD dwStyle;
  POINT ptCurrentPos;  // client coordinates of the window the context was taken for
  RECT rcArea;
};

// The input context of a window (shared by the windows of one top-level window); null for an
// unknown window. Release it with ImmReleaseContext.
HIMC ImmGetContext(HWND hwnd);
BOOL ImmReleaseContext(HWND hwnd, HIMC context);
// GCS_COMPSTR or GCS_RESULTSTR: copies the string (no terminator) and returns its size in
// bytes; with a null buffer or zero size only the size. The copy stops at bufferBytes.
// GCS_CURSORPOS: the caret's position in the composition string, in characters.
// IMM_ERROR_GENERAL for a bad context or index.
LONG ImmGetCompositionStringW(HIMC context, DWORD index, LPVOID buffer, DWORD bufferBytes);
// Places the composition window: CFS_POINT / CFS_FORCE_POSITION at ptCurrentPos, CFS_RECT at
// the top-left of rcArea; CFS_DEFAULT leaves the place to the input method.
BOOL ImmSetCompositionWindow(HIMC context, const COMPOSITIONFORM* form);
