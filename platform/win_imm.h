// The input-method calls of the edit control: an input context per window and the place of
// its composition window, which the display back end reads to place the input method's
// pop-up. Any thread.
#pragma once

#include "platform/win_types.h"

LAUNCHER_DECLARE_HANDLE(HIMC);

#define CFS_DEFAULT 0x0000
#define CFS_POINT 0x0002

struct COMPOSITIONFORM {
  DWORD dwStyle;
  POINT ptCurrentPos;  // client coordinates of the window
  RECT rcArea;
};

// The window's input context; null for a null window.
HIMC ImmGetContext(HWND hwnd);
BOOL ImmReleaseContext(HWND hwnd, HIMC context);
BOOL ImmSetCompositionWindow(HIMC context, const COMPOSITIONFORM* form);
// FALSE while no place was set for the context.
BOOL ImmGetCompositionWindow(HIMC context, COMPOSITIONFORM* form);
