// The host through which a rich edit control uses the windowless text services: it creates
// them, owns the default character and paragraph formats and the text rectangle, answers their
// questions from the control and its window, and turns their requests (scroll bars, caret,
// timers, capture, repainting, notifications) into operations of the control. One host per
// control; UI thread only, called back synchronously from inside the control's own calls.
#pragma once

#include <string>

#include "platform/textservices/text_services.h"

namespace ui {

class RichEdit;
class ScrollBar;

class CTxtWinHost : public ITextHost {
 public:
  // The flags bits.
  static constexpr DWORD kWordWrap = 0x2;
  static constexpr DWORD kRichText = 0x8;
  static constexpr DWORD kInPlaceActive = 0x20;
  static constexpr DWORD kTransparent = 0x40;
  static constexpr DWORD kTimerRequested = 0x80;
  static constexpr DWORD kCaptured = 0x100;

  CTxtWinHost() = default;
  CTxtWinHost(const CTxtWinHost&) = delete;
  CTxtWinHost& operator=(const CTxtWinHost&) = delete;

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HDC TxGetDC() override;
  INT TxReleaseDC(HDC hdc) override;
  BOOL TxShowScrollBar(INT bar, BOOL show) override;
  BOOL TxEnableScrollBar(INT bar, INT arrows) override;
  BOOL TxSetScrollRange(INT bar, LONG minPos, INT maxPos, BOOL redraw) override;
  BOOL TxSetScrollPos(INT bar, INT pos, BOOL redraw) override;
  void TxInvalidateRect(const RECT* rect, BOOL erase) override;
  void TxViewChange(BOOL update) override;
  BOOL TxCreateCaret(HBITMAP shape, INT width, INT height) override;
  BOOL TxShowCaret(BOOL show) override;
  BOOL TxSetCaretPos(INT x, INT y) override;
  BOOL TxSetTimer(UINT id, UINT timeoutMs) override;
  void TxKillTimer(UINT id) override;
  void TxScrollWindowEx(INT dx, INT dy, const RECT* scroll, const RECT* clip, HRGN updateRegion,
                        RECT* update, UINT flags) override;
  void TxSetCapture(BOOL capture) override;
  void TxSetFocus() override;
  void TxSetCursor(HCURSOR cursor, BOOL text) override;
  BOOL TxScreenToClient(POINT* point) override;
  BOOL TxClientToScreen(POINT* point) override;
  HRESULT TxActivate(LONG* oldState) override;
  HRESULT TxDeactivate(LONG newState) override;
  HRESULT TxGetClientRect(RECT* rect) override;
  HRESULT TxGetViewInset(RECT* inset) override;
  HRESULT TxGetCharFormat(const CHARFORMAT2W** format) override;
  HRESULT TxGetParaFormat(const PARAFORMAT2** format) override;
  COLORREF TxGetSysColor(int index) override;
  HRESULT TxGetBackStyle(TXTBACKSTYLE* style) override;
  HRESULT TxGetMaxLength(DWORD* length) override;
  HRESULT TxGetScrollBars(DWORD* bars) override;
  HRESULT TxGetPasswordChar(WCHAR* character) override;
  HRESULT TxGetAcceleratorPos(LONG* position) override;
  HRESULT TxGetExtent(SIZEL* extent) override;
  HRESULT OnTxCharFormatChange(const CHARFORMAT2W* format) override;
  HRESULT OnTxParaFormatChange(const PARAFORMAT2* format) override;
  HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) override;
  HRESULT TxNotify(DWORD code, void* data) override;
  HIMC TxImmGetContext() override;
  void TxImmReleaseContext(HIMC context) override;
  HRESULT TxGetSelectionBarWidth(LONG* width) override;
  // Deactivates and releases the text services.
  virtual ~CTxtWinHost();

  // False when the character format cannot be built or the text services cannot be made.
  bool Init(RichEdit* edit, DWORD style, const std::wstring& startText);
  HRESULT InitDefaultCharFormat(CHARFORMAT2W* format);
  // The character format takes the font's size, style and face; nothing for a null font.
  void SetFont(HFONT font);
  // The text rectangle in window coordinates, and from it the extent.
  void SetClientRect(RECT rect);
  // The client rectangle moved down for the control's vertical alignment.
  RECT GetTextRect();

  ITextServices* GetTextServices() const { return services_; }
  DWORD GetFlags() const { return flags_; }
  // Sets or clears flag bits, and tells the text services of the property that changed.
  void SetFlag(DWORD flag, bool set, DWORD propertyBit);
  // Turns the in-place flag on and activates the text services; the flag is cleared again
  // when they refuse.
  void ActivateInPlace();
  // The text colour from an ARGB value (alpha dropped).
  void SetTextColor(DWORD argb);
  // Takes the exact line spacing that the text services accepted.
  void SetLineSpacing(BYTE rule, LONG spacing);
  const CHARFORMAT2W& GetCharFormat() const { return charFormat_; }

  // Hides a bar of the control: range and position 0, invisible, its parts laid out again.
  static void HideScrollBar(ScrollBar* bar);

 private:
  // The bar of SB_VERT or SB_HORZ, or null when the control has none.
  ScrollBar* BarOf(INT bar) const;
  // Copies a font's size, effects, charset, pitch and face into the character format.
  void ApplyFont(const LOGFONTW& font, CHARFORMAT2W* format);
  int PixelsPerInch(int index) const;
  HWND Hwnd() const;
  // The control laid out again at its current rectangle.
  void RelayoutEdit();

  RichEdit* edit_ = nullptr;  // borrowed: the control owns the host
  ULONG refCount_ = 0;
  ITextServices* services_ = nullptr;
  DWORD style_ = 0;
  DWORD flags_ = 0;
  LONG selBarWidth_ = 0;
  LONG maxLength_ = 32767;
  RECT clientRect_{0, 0, 0, 0};
  SIZEL extent_{0, 0};
  CHARFORMAT2W charFormat_{};
  PARAFORMAT2 paraFormat_{};
  LONG acceleratorPos_ = -1;
  WCHAR passwordChar_ = 0;
};

}  // namespace ui
