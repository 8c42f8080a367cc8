// The text services behind CreateTextServices: one plain-text edit field that a host places
// and feeds. It keeps the document and its layout, turns keys, characters and mouse messages
// into edits, caret moves and selections, scrolls to keep the caret in view, reports scroll
// bars, caret and repaints to the host, copies and pastes through the clipboard, and tells the
// host of text changes when the event mask asks for them. No undo, no rich formatting: one
// character format and one paragraph format cover the whole text. Host thread only.
#pragma once

#include <string>

#include "platform/textservices/text_document.h"
#include "platform/textservices/text_services.h"
#include "platform/textservices/text_view.h"

namespace platform::textservices {

class TextEngine : public ITextServices {
 public:
  // The host is borrowed: it owns the engine and outlives it.
  explicit TextEngine(ITextHost* host);
  virtual ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  HRESULT TxSendMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  HRESULT TxDraw(DWORD aspect, LONG lindex, HDC hdc, const RECT* bounds, const RECT* update,
                 LONG viewId) override;
  HRESULT OnTxSetCursor(DWORD aspect, LONG lindex, HDC hdc, const RECT* clientRect, INT x,
                        INT y) override;
  HRESULT OnTxInPlaceActivate(const RECT* clientRect) override;
  HRESULT OnTxInPlaceDeactivate() override;
  HRESULT TxSetText(LPCWSTR text) override;
  HRESULT TxGetNaturalSize(DWORD aspect, HDC hdc, DWORD mode, const SIZEL* extent, LONG* width,
                           LONG* height) override;
  HRESULT OnTxPropertyBitsChange(DWORD mask, DWORD bits) override;

 private:
  // Reads the properties, formats and limits from the host.
  void ReadHostState();
  TextStyle StyleForWidth(int width) const;
  std::wstring ShownText() const;
  RECT ClientRect() const;
  // Lays the text out again, keeps the scroll position valid (with followCaret: scrolls the
  // caret into view), reports bars and caret and repaints.
  void Refresh(bool followCaret);
  void ScrollCaretIntoView(bool followCaret);
  void ReportScrollBars();
  void ForgetReportedBars();
  void ReportCaret();
  void Repaint();
  // The layout's point of a point in the host window.
  POINT LayoutPoint(LPARAM lParam) const;
  // The layout's x where it starts inside the client rectangle (single-line alignment).
  int AlignmentOffset() const;

  bool OnKeyDown(WPARAM key);
  bool OnChar(WPARAM character);
  bool OnMouse(UINT msg, LPARAM lParam);
  void OnScroll(bool vertical, WPARAM wParam);
  // After an edit: relayout, repaint and the change notification.
  void Edited();
  // The selection to the clipboard; never for a password field.
  void Copy();
  void Cut();
  void Paste();
  bool Editable() const { return !(bits_ & TXTBIT_READONLY); }
  bool MultiLine() const { return (bits_ & TXTBIT_MULTILINE) != 0; }
  bool Password() const { return (bits_ & TXTBIT_USEPASSWORD) != 0; }
  // Word moves; a password field is one word, so they tell nothing of where its spaces are.
  LONG WordStart(LONG position) const;
  LONG WordEnd(LONG position) const;

  ITextHost* host_;
  ULONG refCount_ = 1;
  TextDocument document_;
  TextView view_;
  CHARFORMAT2W charFormat_{};
  PARAFORMAT2 paraFormat_{};
  DWORD bits_ = 0;
  DWORD scrollBars_ = 0;
  DWORD eventMask_ = 0;
  WCHAR passwordChar_ = 0;
  int dpi_ = 96;
  POINT scroll_{0, 0};  // pixels of the layout scrolled out at the left and the top
  bool inPlace_ = false;
  bool focused_ = false;
  bool dragging_ = false;
  bool refreshing_ = false;  // set while Refresh runs: host calls back into the engine
  bool refreshAgain_ = false;
  wchar_t pendingHighSurrogate_ = 0;
  LONG reportedRange_[2] = {-1, -1};  // by SB_HORZ, SB_VERT
  LONG reportedPos_[2] = {-1, -1};
  RECT reportedClient_{0, 0, 0, 0};  // the client rectangle the reports were made for
};

}  // namespace platform::textservices
