// The windowless text services: an editing engine for plain text that a host object places,
// feeds with window messages and lets draw into its device context. The host answers the
// engine's questions (text rectangle, formats, property bits) and carries out its requests
// (scroll bars, caret, capture, cursor, repainting, notifications). Everything runs on the
// host's thread; the engine calls the host back synchronously from inside its own calls.
#pragma once

#include "platform/com/com_types.h"
#include "platform/gdi/gdi_types.h"
#include "platform/textservices/rich_edit.h"
#include "platform/win_imm.h"
#include "platform/win_types.h"

using SIZEL = SIZE;

// Property bits (TxGetPropertyBits, OnTxPropertyBitsChange).
#define TXTBIT_RICHTEXT 0x00000001
#define TXTBIT_MULTILINE 0x00000002
#define TXTBIT_READONLY 0x00000004
#define TXTBIT_SHOWACCELERATOR 0x00000008
#define TXTBIT_USEPASSWORD 0x00000010
#define TXTBIT_HIDESELECTION 0x00000020
#define TXTBIT_SAVESELECTION 0x00000040
#define TXTBIT_AUTOWORDSEL 0x00000080
#define TXTBIT_VERTICAL 0x00000100
#define TXTBIT_SELBARCHANGE 0x00000200
#define TXTBIT_WORDWRAP 0x00000400
#define TXTBIT_ALLOWBEEP 0x00000800
#define TXTBIT_DISABLEDRAG 0x00001000
#define TXTBIT_VIEWINSETCHANGE 0x00002000
#define TXTBIT_BACKSTYLECHANGE 0x00004000
#define TXTBIT_MAXLENGTHCHANGE 0x00008000
#define TXTBIT_SCROLLBARCHANGE 0x00010000
#define TXTBIT_CHARFORMATCHANGE 0x00020000
#define TXTBIT_PARAFORMATCHANGE 0x00040000
#define TXTBIT_EXTENTCHANGE 0x00080000
#define TXTBIT_CLIENTRECTCHANGE 0x00100000

enum TXTBACKSTYLE { TXTBACK_TRANSPARENT = 0, TXTBACK_OPAQUE = 1 };

#define TXTVIEW_ACTIVE 0
#define TXTVIEW_INACTIVE (-1)
#define TXTNS_FITTOCONTENT 1
#define DVASPECT_CONTENT 1

extern const IID IID_ITextHost;
extern const IID IID_ITextServices;

struct ITextHost : IUnknown {
  virtual HDC TxGetDC() = 0;
  virtual INT TxReleaseDC(HDC hdc) = 0;
  virtual BOOL TxShowScrollBar(INT bar, BOOL show) = 0;
  virtual BOOL TxEnableScrollBar(INT bar, INT arrows) = 0;
  virtual BOOL TxSetScrollRange(INT bar, LONG minPos, INT maxPos, BOOL redraw) = 0;
  virtual BOOL TxSetScrollPos(INT bar, INT pos, BOOL redraw) = 0;
  virtual void TxInvalidateRect(const RECT* rect, BOOL erase) = 0;
  virtual void TxViewChange(BOOL update) = 0;
  virtual BOOL TxCreateCaret(HBITMAP shape, INT width, INT height) = 0;
  virtual BOOL TxShowCaret(BOOL show) = 0;
  virtual BOOL TxSetCaretPos(INT x, INT y) = 0;
  virtual BOOL TxSetTimer(UINT id, UINT timeoutMs) = 0;
  virtual void TxKillTimer(UINT id) = 0;
  virtual void TxScrollWindowEx(INT dx, INT dy, const RECT* scroll, const RECT* clip,
                                HRGN updateRegion, RECT* update, UINT flags) = 0;
  virtual void TxSetCapture(BOOL capture) = 0;
  virtual void TxSetFocus() = 0;
  virtual void TxSetCursor(HCURSOR cursor, BOOL text) = 0;
  virtual BOOL TxScreenToClient(POINT* point) = 0;
  virtual BOOL TxClientToScreen(POINT* point) = 0;
  virtual HRESULT TxActivate(LONG* oldState) = 0;
  virtual HRESULT TxDeactivate(LONG newState) = 0;
  virtual HRESULT TxGetClientRect(RECT* rect) = 0;
  virtual HRESULT TxGetViewInset(RECT* inset) = 0;
  virtual HRESULT TxGetCharFormat(const CHARFORMAT2W** format) = 0;
  virtual HRESULT TxGetParaFormat(const PARAFORMAT2** format) = 0;
  virtual COLORREF TxGetSysColor(int index) = 0;
  virtual HRESULT TxGetBackStyle(TXTBACKSTYLE* style) = 0;
  virtual HRESULT TxGetMaxLength(DWORD* length) = 0;
  virtual HRESULT TxGetScrollBars(DWORD* bars) = 0;
  virtual HRESULT TxGetPasswordChar(WCHAR* character) = 0;
  virtual HRESULT TxGetAcceleratorPos(LONG* position) = 0;
  virtual HRESULT TxGetExtent(SIZEL* extent) = 0;
  virtual HRESULT OnTxCharFormatChange(const CHARFORMAT2W* format) = 0;
  virtual HRESULT OnTxParaFormatChange(const PARAFORMAT2* format) = 0;
  virtual HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) = 0;
  virtual HRESULT TxNotify(DWORD code, void* data) = 0;
  virtual HIMC TxImmGetContext() = 0;
  virtual void TxImmReleaseContext(HIMC context) = 0;
  virtual HRESULT TxGetSelectionBarWidth(LONG* width) = 0;

 protected:
  ~ITextHost() = default;
};

struct ITextServices : IUnknown {
  // Handles one window message; S_OK when it was handled, S_FALSE when not.
  virtual HRESULT TxSendMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
  // Draws the text laid out in `bounds` (null: the host's client rectangle); only `update`
  // (null: everything) is painted.
  virtual HRESULT TxDraw(DWORD aspect, LONG lindex, HDC hdc, const RECT* bounds, const RECT* update,
                         LONG viewId) = 0;
  // Sets the cursor for a point of the text: the I-beam.
  virtual HRESULT OnTxSetCursor(DWORD aspect, LONG lindex, HDC hdc, const RECT* clientRect, INT x,
                                INT y) = 0;
  virtual HRESULT OnTxInPlaceActivate(const RECT* clientRect) = 0;
  virtual HRESULT OnTxInPlaceDeactivate() = 0;
  virtual HRESULT TxSetText(LPCWSTR text) = 0;
  // The size the text needs: for TXTNS_FITTOCONTENT the width given limits the wrapping and
  // the answer is the laid-out text's width and height.
  virtual HRESULT TxGetNaturalSize(DWORD aspect, HDC hdc, DWORD mode, const SIZEL* extent,
                                   LONG* width, LONG* height) = 0;
  // The host changed the properties in `mask` to `bits`; the engine asks the host again.
  virtual HRESULT OnTxPropertyBitsChange(DWORD mask, DWORD bits) = 0;

 protected:
  ~ITextServices() = default;
};

// Makes text services for the host; `outer` must be null (no aggregation). The object comes
// with one reference, answering IID_IUnknown and IID_ITextServices.
HRESULT CreateTextServices(IUnknown* outer, ITextHost* host, IUnknown** object);
