// The common controls the framework uses: the tooltip window class and its messages.
#pragma once

#include "platform/win_message.h"
#include "platform/win_types.h"

// Registers the common control classes of the process (the tooltip class); calling it again
// does nothing.
void InitCommonControls();

// A tooltip window: a popup owned by the window of its tools, showing the text of the active
// tool near it. Create it after InitCommonControls with this class name.
#define TOOLTIPS_CLASSW L"tooltips_class32"

#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02

#define TTF_IDISHWND 0x0001

// Delay kinds of TTM_SETDELAYTIME / TTM_GETDELAYTIME (milliseconds).
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

// wParam: the delay kind; lParam: the delay in its low word, or -1 for the default.
#define TTM_SETDELAYTIME (WM_USER + 3)
// wParam: TRUE shows the tool named by lParam (a TOOLINFOW) near it, FALSE hides the tip.
// A tool with an empty text shows nothing.
#define TTM_TRACKACTIVATE (WM_USER + 17)
// wParam: the delay kind; returns the delay.
#define TTM_GETDELAYTIME (WM_USER + 21)
// lParam: the widest a tip may be in pixels before its text wraps (-1: no limit); returns
// the previous width.
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
// lParam: a TOOLINFOW; the text is copied. Returns TRUE.
#define TTM_ADDTOOLW (WM_USER + 50)
// lParam: a TOOLINFOW naming a tool added before (hwnd and uId); replaces its rectangle and
// text.
#define TTM_SETTOOLINFOW (WM_USER + 54)

struct TOOLINFOW {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;  // client coordinates of hwnd
  HINSTANCE hinst;
  LPWSTR lpszText;
  LPARAM lParam;
  void* lpReserved;
};
static_assert(sizeof(TOOLINFOW) == 72, "the record size callers pass as cbSize");
