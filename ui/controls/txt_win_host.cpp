#include "ui/controls/txt_win_host.h"

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/windows.h"
#include "ui/controls/rich_edit.h"
#include "ui/controls/scroll_bar.h"
#include "ui/window/global_resources.h"
#include "ui/window/window.h"

namespace ui {

namespace {

constexpr DWORD kCharFormatMask = 0xF8000007;  // size, colour, face, offset, charset, effects
constexpr DWORD kScrollBarStyles = 0x3020C0;
constexpr LONG kDefaultTabStop = 720;  // twips

COLORREF ArgbToColorRef(DWORD argb) {
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

LONG ScaleToHimetric(LONG pixels, int perInch) {
  return static_cast<LONG>((static_cast<int64_t>(pixels) * 2540 + perInch / 2) / perInch);
}

}  // namespace

HRESULT CTxtWinHost::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_ITextHost) {
    AddRef();
    *object = static_cast<ITextHost*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG CTxtWinHost::AddRef() { return ++refCount_; }

ULONG CTxtWinHost::Release() {
  const ULONG left = --refCount_;
  if (left == 0) delete this;
  return left;
}

HDC CTxtWinHost::TxGetDC() {
  Window* window = edit_->GetWindow();
  return window != nullptr ? window->GetPaintDC() : nullptr;
}

INT CTxtWinHost::TxReleaseDC(HDC /*hdc*/) { return 1; }

BOOL CTxtWinHost::TxShowScrollBar(INT /*bar*/, BOOL /*show*/) { return TRUE; }

BOOL CTxtWinHost::TxEnableScrollBar(INT bar, INT arrows) {
  if (arrows != ESB_DISABLE_BOTH) return TRUE;
  for (const INT which : {SB_VERT, SB_HORZ}) {
    if (bar != which && bar != SB_BOTH) continue;
    ScrollBar* scrollBar = BarOf(which);
    if (scrollBar != nullptr && scrollBar->GetScrollRange() > 0) HideScrollBar(scrollBar);
  }
  RelayoutEdit();
  return TRUE;
}

BOOL CTxtWinHost::TxSetScrollRange(INT bar, LONG minPos, INT maxPos, BOOL /*redraw*/) {
  ScrollBar* scrollBar = BarOf(bar);
  if (scrollBar == nullptr) return TRUE;
  const LONG view =
      bar == SB_VERT ? clientRect_.bottom - clientRect_.top : clientRect_.right - clientRect_.left;
  const LONG range = maxPos - minPos - view;
  const bool hadRange = scrollBar->GetScrollRange() > 0;
  if (range < 1) {
    if (hadRange) HideScrollBar(scrollBar);
    return TRUE;
  }
  scrollBar->SetScrollRange(range);
  // The text area makes room for a bar that just appeared.
  if (!hadRange) RelayoutEdit();
  return TRUE;
}

BOOL CTxtWinHost::TxSetScrollPos(INT bar, INT pos, BOOL /*redraw*/) {
  if (ScrollBar* scrollBar = BarOf(bar)) {
    scrollBar->SetScrollPos(pos);
    scrollBar->Invalidate();
  }
  return TRUE;
}

void CTxtWinHost::TxInvalidateRect(const RECT* rect, BOOL /*erase*/) {
  RECT area = rect != nullptr ? *rect : clientRect_;
  const SIZE offset = edit_->GetScrollOffset();
  OffsetRect(&area, -offset.cx, -offset.cy);
  edit_->InvalidateRectInWindow(area);
}

void CTxtWinHost::TxViewChange(BOOL /*update*/) {}

BOOL CTxtWinHost::TxCreateCaret(HBITMAP /*shape*/, INT width, INT height) {
  edit_->SetCaretSize(SIZE{width, height});
  return TRUE;
}

BOOL CTxtWinHost::TxShowCaret(BOOL /*show*/) { return TRUE; }

BOOL CTxtWinHost::TxSetCaretPos(INT x, INT y) {
  edit_->SetCaretPos(POINT{x, y});
  CHARRANGE selection{0, 0};
  edit_->TxSendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection), nullptr);
  edit_->ShowCaret(selection.cpMin == selection.cpMax);
  return TRUE;
}

BOOL CTxtWinHost::TxSetTimer(UINT id, UINT timeoutMs) {
  flags_ |= kTimerRequested;
  edit_->SetTimer(id, timeoutMs);
  return TRUE;
}

void CTxtWinHost::TxKillTimer(UINT id) {
  edit_->KillTimer(id);
  flags_ &= ~kTimerRequested;
}

void CTxtWinHost::TxScrollWindowEx(INT, INT, const RECT*, const RECT*, HRGN, RECT*, UINT) {}

void CTxtWinHost::TxSetCapture(BOOL capture) {
  Window* window = edit_->GetWindow();
  if (window == nullptr) return;
  if (capture) {
    SetCapture(window->GetHWND());
    flags_ |= kCaptured;
  } else {
    ReleaseCapture();
    flags_ &= ~kCaptured;
  }
  window->SetCaptured(capture != FALSE);
}

void CTxtWinHost::TxSetFocus() { edit_->SetFocus(); }

void CTxtWinHost::TxSetCursor(HCURSOR cursor, BOOL /*text*/) { SetCursor(cursor); }

BOOL CTxtWinHost::TxScreenToClient(POINT* point) { return ScreenToClient(Hwnd(), point); }

BOOL CTxtWinHost::TxClientToScreen(POINT* point) { return ClientToScreen(Hwnd(), point); }

HRESULT CTxtWinHost::TxActivate(LONG* /*oldState*/) { return S_OK; }

HRESULT CTxtWinHost::TxDeactivate(LONG /*newState*/) { return S_OK; }

HRESULT CTxtWinHost::TxGetClientRect(RECT* rect) {
  *rect = GetTextRect();
  return S_OK;
}

HRESULT CTxtWinHost::TxGetViewInset(RECT* inset) {
  *inset = RECT{0, 0, 0, 0};
  return S_OK;
}

HRESULT CTxtWinHost::TxGetCharFormat(const CHARFORMAT2W** format) {
  *format = &charFormat_;
  return S_OK;
}

HRESULT CTxtWinHost::TxGetParaFormat(const PARAFORMAT2** format) {
  *format = &paraFormat_;
  return S_OK;
}

COLORREF CTxtWinHost::TxGetSysColor(int index) { return GetSysColor(index); }

HRESULT CTxtWinHost::TxGetBackStyle(TXTBACKSTYLE* style) {
  *style = (flags_ & kTransparent) ? TXTBACK_TRANSPARENT : TXTBACK_OPAQUE;
  return S_OK;
}

HRESULT CTxtWinHost::TxGetMaxLength(DWORD* length) {
  *length = static_cast<DWORD>(maxLength_);
  return S_OK;
}

HRESULT CTxtWinHost::TxGetScrollBars(DWORD* bars) {
  *bars = style_ & kScrollBarStyles;
  return S_OK;
}

HRESULT CTxtWinHost::TxGetPasswordChar(WCHAR* character) {
  *character = passwordChar_;
  return S_OK;
}

HRESULT CTxtWinHost::TxGetAcceleratorPos(LONG* position) {
  *position = acceleratorPos_;
  return S_OK;
}

HRESULT CTxtWinHost::TxGetExtent(SIZEL* extent) {
  *extent = extent_;
  return S_OK;
}

HRESULT CTxtWinHost::OnTxCharFormatChange(const CHARFORMAT2W* /*format*/) { return S_OK; }

HRESULT CTxtWinHost::OnTxParaFormatChange(const PARAFORMAT2* /*format*/) { return S_OK; }

HRESULT CTxtWinHost::TxGetPropertyBits(DWORD mask, DWORD* bits) {
  DWORD all = 0;
  if (flags_ & kRichText) all |= TXTBIT_RICHTEXT;
  if (style_ & ES_MULTILINE) all |= TXTBIT_MULTILINE;
  if (style_ & ES_READONLY) all |= TXTBIT_READONLY;
  if (style_ & ES_PASSWORD) all |= TXTBIT_USEPASSWORD;
  if (!(style_ & ES_NOHIDESEL)) all |= TXTBIT_HIDESELECTION;
  if (flags_ & kWordWrap) all |= TXTBIT_WORDWRAP;
  *bits = all & mask;
  return S_OK;
}

HRESULT CTxtWinHost::TxNotify(DWORD code, void* data) {
  if (code == EN_REQUESTRESIZE && data != nullptr) {
    const RECT& wanted = static_cast<const REQRESIZE*>(data)->rc;
    const RECT text = GetTextRect();
    SetClientRect(RECT{text.left, text.top, text.left + (wanted.right - wanted.left),
                       text.top + (wanted.bottom - wanted.top)});
  }
  edit_->OnTxNotify(code, data);
  return S_OK;
}

HIMC CTxtWinHost::TxImmGetContext() { return nullptr; }

void CTxtWinHost::TxImmReleaseContext(HIMC /*context*/) {}

HRESULT CTxtWinHost::TxGetSelectionBarWidth(LONG* width) {
  *width = selBarWidth_;
  return S_OK;
}

CTxtWinHost::~CTxtWinHost() {
  if (services_ == nullptr) return;
  services_->OnTxInPlaceDeactivate();
  services_->Release();
}

bool CTxtWinHost::Init(RichEdit* edit, DWORD style, const std::wstring& startText) {
  edit_ = edit;
  refCount_ = 1;
  if (FAILED(InitDefaultCharFormat(&charFormat_))) return false;

  std::memset(&paraFormat_, 0, sizeof(paraFormat_));
  paraFormat_.cbSize = kParaFormat2Size;
  paraFormat_.dwMask = PFM_ALL;
  paraFormat_.wAlignment = PFA_LEFT;
  paraFormat_.cTabCount = 1;
  paraFormat_.rgxTabs[0] = kDefaultTabStop;

  if (edit->IsRich()) flags_ |= kRichText;
  maxLength_ = edit->GetMaxLength();
  style_ = style;
  if (!(style & (ES_AUTOHSCROLL | WS_HSCROLL))) flags_ |= kWordWrap;
  if (style & ES_CENTER) {
    paraFormat_.wAlignment = PFA_CENTER;
  } else if (style & ES_RIGHT) {
    paraFormat_.wAlignment = PFA_RIGHT;
  }
  flags_ |= kInPlaceActive;

  // The engine is linked in; there is no library to load.
  IUnknown* object = nullptr;
  if (FAILED(CreateTextServices(nullptr, this, &object)) || object == nullptr) return false;
  const HRESULT queried =
      object->QueryInterface(IID_ITextServices, reinterpret_cast<void**>(&services_));
  object->Release();
  if (FAILED(queried) || services_ == nullptr) {
    services_ = nullptr;
    return false;
  }
  return SUCCEEDED(services_->TxSetText(startText.c_str()));
}

HRESULT CTxtWinHost::InitDefaultCharFormat(CHARFORMAT2W* format) {
  std::memset(format, 0, sizeof(*format));
  const FontEntry* font = GlobalResources::GetFont(edit_->GetFontId());
  // An unknown id takes the default font.
  if (font == nullptr) font = GlobalResources::GetFont(std::wstring());
  LOGFONTW logFont{};
  if (font == nullptr || font->handle == nullptr ||
      GetObjectW(font->handle, sizeof(logFont), &logFont) == 0) {
    return E_FAIL;
  }
  format->cbSize = kCharFormat2Size;
  format->dwMask = kCharFormatMask;
  format->yOffset = 0;
  ApplyFont(logFont, format);
  format->crTextColor = ArgbToColorRef(GlobalResources::GetTextColor(edit_->GetTextColorName()));
  return S_OK;
}

void CTxtWinHost::SetFont(HFONT font) {
  LOGFONTW logFont{};
  if (font == nullptr || GetObjectW(font, sizeof(logFont), &logFont) == 0) return;
  ApplyFont(logFont, &charFormat_);
  if (services_ != nullptr) {
    services_->OnTxPropertyBitsChange(TXTBIT_CHARFORMATCHANGE, TXTBIT_CHARFORMATCHANGE);
  }
}

void CTxtWinHost::SetClientRect(RECT rect) {
  clientRect_ = rect;
  extent_.cx = ScaleToHimetric(rect.right - rect.left, PixelsPerInch(LOGPIXELSX));
  extent_.cy = ScaleToHimetric(rect.bottom - rect.top, PixelsPerInch(LOGPIXELSY));
  if (services_ != nullptr) {
    services_->OnTxPropertyBitsChange(TXTBIT_EXTENTCHANGE, TXTBIT_EXTENTCHANGE);
  }
}

RECT CTxtWinHost::GetTextRect() {
  RECT rect = clientRect_;
  const int align = edit_->GetVerticalAlign();
  if (services_ == nullptr || align == 0) return rect;
  const SIZEL extent{-1, -1};
  LONG width = rect.right - rect.left;
  LONG height = 0;
  services_->TxGetNaturalSize(DVASPECT_CONTENT, TxGetDC(), TXTNS_FITTOCONTENT, &extent, &width,
                              &height);
  const LONG room = (rect.bottom - rect.top) - height;
  OffsetRect(&rect, 0, align == 1 ? room / 2 : room);
  return rect;
}

void CTxtWinHost::SetFlag(DWORD flag, bool set, DWORD propertyBit) {
  flags_ = set ? (flags_ | flag) : (flags_ & ~flag);
  if (services_ != nullptr) services_->OnTxPropertyBitsChange(propertyBit, set ? propertyBit : 0);
}

void CTxtWinHost::ActivateInPlace() {
  flags_ |= kInPlaceActive;
  if (services_ == nullptr) return;
  const RECT rect = GetTextRect();
  if (FAILED(services_->OnTxInPlaceActivate(&rect))) flags_ &= ~kInPlaceActive;
}

void CTxtWinHost::SetTextColor(DWORD argb) {
  charFormat_.crTextColor = ArgbToColorRef(argb);
  if (services_ != nullptr) {
    services_->OnTxPropertyBitsChange(TXTBIT_CHARFORMATCHANGE, TXTBIT_CHARFORMATCHANGE);
  }
}

void CTxtWinHost::SetLineSpacing(BYTE rule, LONG spacing) {
  paraFormat_.bLineSpacingRule = rule;
  paraFormat_.dyLineSpacing = spacing;
}

void CTxtWinHost::HideScrollBar(ScrollBar* bar) {
  bar->SetScrollPos(0);
  bar->SetScrollRange(0);
  bar->SetVisible(false);
  bar->SetPos(bar->GetPos(true));
}

ScrollBar* CTxtWinHost::BarOf(INT bar) const {
  if (bar == SB_VERT) return edit_->GetVerticalScrollBar();
  if (bar == SB_HORZ) return edit_->GetHorizontalScrollBar();
  return nullptr;
}

void CTxtWinHost::ApplyFont(const LOGFONTW& font, CHARFORMAT2W* format) {
  format->yHeight = font.lfHeight * -1440 / PixelsPerInch(LOGPIXELSY);
  const auto effect = [format](DWORD bit, bool on) {
    format->dwEffects = on ? (format->dwEffects | bit) : (format->dwEffects & ~bit);
  };
  effect(CFE_BOLD, font.lfWeight >= 700);
  effect(CFE_ITALIC, font.lfItalic != 0);
  effect(CFE_UNDERLINE, font.lfUnderline != 0);
  format->bCharSet = font.lfCharSet;
  format->bPitchAndFamily = font.lfPitchAndFamily;
  std::wmemcpy(format->szFaceName, font.lfFaceName, LF_FACESIZE);
  format->szFaceName[LF_FACESIZE - 1] = L'\0';
}

int CTxtWinHost::PixelsPerInch(int index) const {
  const HDC hdc = const_cast<CTxtWinHost*>(this)->TxGetDC();
  const int perInch = hdc != nullptr ? GetDeviceCaps(hdc, index) : 0;
  return perInch > 0 ? perInch : 96;
}

HWND CTxtWinHost::Hwnd() const {
  Window* window = edit_->GetWindow();
  return window != nullptr ? window->GetHWND() : nullptr;
}

void CTxtWinHost::RelayoutEdit() { edit_->SetPos(edit_->GetPos(true)); }

}  // namespace ui
