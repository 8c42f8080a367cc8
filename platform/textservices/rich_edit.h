// The messages, notifications and records of the rich-edit text services as the edit control
// sends and reads them. Wide text holds one code point per wchar_t, so character positions
// count code points.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/win_message.h"
#include "platform/win_types.h"
#include "platform/win_window.h"

// --- Messages --------------------------------------------------------------------------------
#define EM_EXGETSEL (WM_USER + 52)
#define EM_EXSETSEL (WM_USER + 55)
#define EM_GETSELTEXT (WM_USER + 62)
#define EM_REPLACESEL 0x00C2
#define EM_SETEVENTMASK (WM_USER + 69)
#define EM_SETPARAFORMAT (WM_USER + 71)
#define EM_GETTEXTEX (WM_USER + 94)
#define EM_GETTEXTLENGTHEX (WM_USER + 95)
#define EM_SETLANGOPTIONS (WM_USER + 120)

// --- Notifications (TxNotify codes) and the event mask ---------------------------------------
#define EN_CHANGE 0x0300
#define EN_MSGFILTER 0x0700
#define EN_REQUESTRESIZE 0x0701
#define EN_SELCHANGE 0x0702
#define EN_DROPFILES 0x0703
#define EN_PROTECTED 0x0704
#define EN_STOPNOUNDO 0x0706
#define EN_SAVECLIPBOARD 0x0708
#define EN_OLEOPFAILED 0x0709
#define EN_OBJECTPOSITIONS 0x070A
#define EN_LINK 0x070B
#define EN_DRAGDROPDONE 0x070C
#define ENM_CHANGE 0x00000001

// --- Scroll bars -----------------------------------------------------------------------------
#define SB_HORZ 0
#define SB_VERT 1
#define SB_BOTH 3
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define ESB_DISABLE_BOTH 3

// --- Edit styles the text services read through TxGetScrollBars and the property bits (with
// WS_HSCROLL and WS_VSCROLL) ---------------------------------------------------------------
#define ES_CENTER 0x0001
#define ES_RIGHT 0x0002
#define ES_MULTILINE 0x0004
#define ES_PASSWORD 0x0020
#define ES_AUTOVSCROLL 0x0040
#define ES_AUTOHSCROLL 0x0080
#define ES_NOHIDESEL 0x0100
#define ES_READONLY 0x0800
#define ES_DISABLENOSCROLL 0x2000

// --- Records ---------------------------------------------------------------------------------
struct CHARRANGE {
  LONG cpMin;
  LONG cpMax;  // -1 with cpMin 0: everything; cpMin -1: no selection, the caret at the end
};

#define GTL_DEFAULT 0
#define GT_DEFAULT 0
struct GETTEXTLENGTHEX {
  DWORD flags;
  UINT codepage;
};
struct GETTEXTEX {
  DWORD cb;  // bytes of the buffer: room for (cb / 2 - 1) characters and the NUL
  DWORD flags;
  UINT codepage;
  LPCSTR lpDefaultChar;
  BOOL* lpUsedDefChar;
};

#define CFM_BOLD 0x00000001
#define CFM_ITALIC 0x00000002
#define CFM_UNDERLINE 0x00000004
#define CFM_FACE 0x20000000
#define CFM_COLOR 0x40000000
#define CFM_SIZE 0x80000000
#define CFM_OFFSET 0x10000000
#define CFM_CHARSET 0x08000000
#define CFE_BOLD 0x0001
#define CFE_ITALIC 0x0002
#define CFE_UNDERLINE 0x0004
// The byte counts that callers put into cbSize.
constexpr UINT kCharFormat2Size = 116;
constexpr UINT kParaFormat2Size = 188;
struct CHARFORMAT2W {
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  LONG yHeight;  // twips
  LONG yOffset;
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  WCHAR szFaceName[LF_FACESIZE];
  WORD wWeight;
  SHORT sSpacing;
  COLORREF crBackColor;
  DWORD lcid;
  DWORD dwReserved;
  SHORT sStyle;
  WORD wKerning;
  BYTE bUnderlineType;
  BYTE bAnimation;
  BYTE bRevAuthor;
  BYTE bUnderlineColor;
};

#define MAX_TAB_STOPS 32
#define PFM_STARTINDENT 0x00000001
#define PFM_RIGHTINDENT 0x00000002
#define PFM_OFFSET 0x00000004
#define PFM_ALIGNMENT 0x00000008
#define PFM_TABSTOPS 0x00000010
#define PFM_NUMBERING 0x00000020
#define PFM_LINESPACING 0x00000100
#define PFM_ALL 0x8001003F
#define PFA_LEFT 1
#define PFA_RIGHT 2
#define PFA_CENTER 3
struct PARAFORMAT2 {
  UINT cbSize;
  DWORD dwMask;
  WORD wNumbering;
  WORD wEffects;
  LONG dxStartIndent;
  LONG dxRightIndent;
  LONG dxOffset;
  WORD wAlignment;
  SHORT cTabCount;
  LONG rgxTabs[MAX_TAB_STOPS];
  LONG dySpaceBefore;
  LONG dySpaceAfter;
  LONG dyLineSpacing;  // twips for rule 4 (exact)
  SHORT sStyle;
  BYTE bLineSpacingRule;
  BYTE bOutlineLevel;
  WORD wShadingWeight;
  WORD wShadingStyle;
  WORD wNumberingStart;
  WORD wNumberingStyle;
  WORD wNumberingTab;
  WORD wBorderSpace;
  WORD wBorderWidth;
  WORD wBorders;
};

// The record of EN_LINK: the mouse message on the link and the link's characters.
struct ENLINK {
  NMHDR nmhdr;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  CHARRANGE chrg;
};

// The record of EN_REQUESTRESIZE: the rectangle the text needs.
struct REQRESIZE {
  NMHDR nmhdr;
  RECT rc;
};
