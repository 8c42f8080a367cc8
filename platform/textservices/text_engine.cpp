/*
 * Runs an edit field without a window of its own: the host passes messages in, and the engine asks
 * the host for sizes, colours, scroll bars, the caret and repainting. TxSendMessage hands input to
 * the handlers, which change the document or the scroll offset. Such changes then go through
 * Refresh, which lays the text out, limits the scroll offset, reports the bars and the caret and
 * asks for a repaint. TxDraw paints the layout that is already there. Host settings are kept as
 * copies, which ReadHostState renews when the host announces a property change.
 */
#include "platform/textservices/text_engine.h"

#include <algorithm>
#include <cstring>

#include "platform/desktop/clipboard_text.h"
#include "platform/gdi/dc_canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/win_keys.h"
#include "platform/win_window.h"

namespace platform::textservices {

namespace {

constexpr DWORD kAllPropertyBits = 0xFFFFFFFF;
// A coordinate far outside the client area, where ReportCaret parks a caret that is scrolled out
// of sight.
constexpr LONG kCaretOutOfView = -32000;

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }
// GetKeyState sets the top bit of its signed result while the key is down, which makes it
// negative.
bool KeyDown(int key) { return GetKeyState(key) < 0; }

// Line breaks go out as CR LF, as other programs expect them on the clipboard.
std::wstring WithLineFeeds(const std::wstring& text) {
  // The document stores a break as a lone '\r', so no line feed gets doubled: "a\rb" becomes
  // "a\r\nb". Normalize turns it back on paste.
  std::wstring out;
  for (const wchar_t character : text) {
    out.push_back(character);
    if (character == L'\r') out.push_back(L'\n');
  }
  return out;
}

}  // namespace

TextEngine::TextEngine(ITextHost* host) : host_(host) {
  // Calls back into the host, which must be able to answer before this constructor returns. It
  // comes first because the style below is built from the formats, the bits and the resolution it
  // reads.
  ReadHostState();
  // Updates the view directly instead of through Refresh, so the host gets no scroll bar, caret or
  // repaint calls during construction.
  view_.Update(ShownText(), StyleForWidth(Width(ClientRect())));
}

TextEngine::~TextEngine() = default;

HRESULT TextEngine::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_ITextServices) {
    AddRef();
    *object = static_cast<ITextServices*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG TextEngine::AddRef() { return ++refCount_; }

ULONG TextEngine::Release() {
  // The count is copied because no member may be read after the delete.
  const ULONG left = --refCount_;
  if (left == 0) delete this;
  return left;
}

// S_FALSE tells the host that the message was not used. The E_INVALIDARG returns leave *result
// unwritten.
HRESULT TextEngine::TxSendMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT answer = 0;
  bool handled = true;
  switch (msg) {
    case WM_KEYDOWN:
      handled = OnKeyDown(wParam);
      break;
    case WM_CHAR:
      handled = OnChar(wParam);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
      handled = OnMouse(msg, lParam);
      break;
    case WM_SETFOCUS:
      // Has to be set before ReportCaret, which does nothing without the focus.
      focused_ = true;
      host_->TxShowCaret(TRUE);
      ReportCaret();
      Repaint();
      break;
    case WM_KILLFOCUS:
      focused_ = false;
      // Losing the focus in the middle of a drag ends the drag, so the capture must be given back
      // here; the later button-up is then ignored.
      if (dragging_) host_->TxSetCapture(FALSE);
      dragging_ = false;
      host_->TxShowCaret(FALSE);
      Repaint();
      break;
    case WM_VSCROLL:
    case WM_HSCROLL:
      OnScroll(msg == WM_VSCROLL, wParam);
      break;
    case EM_EXSETSEL: {
      const auto* range = reinterpret_cast<const CHARRANGE*>(lParam);
      if (range == nullptr) return E_INVALIDARG;
      if (range->cpMin < 0) {
        document_.MoveCaret(document_.selectionEnd(), false);
      } else {
        // A negative cpMax stands for the end of the text: {0, -1} selects everything and {3, -1}
        // all from position 3 on.
        document_.Select(range->cpMin, range->cpMax < 0 ? document_.length() : range->cpMax);
      }
      Refresh(true);
      answer = document_.selectionEnd();
      break;
    }
    case EM_EXGETSEL: {
      auto* range = reinterpret_cast<CHARRANGE*>(lParam);
      if (range == nullptr) return E_INVALIDARG;
      range->cpMin = document_.selectionStart();
      range->cpMax = document_.selectionEnd();
      break;
    }
    case EM_REPLACESEL:
      // Unlike typing and pasting, this does not consult Editable(). A null text deletes the
      // selection.
      if (document_.ReplaceSelection(lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"")) {
        Edited();
      }
      break;
    case EM_GETTEXTLENGTHEX:
      answer = document_.length();
      break;
    case EM_GETTEXTEX: {
      const auto* request = reinterpret_cast<const GETTEXTEX*>(wParam);
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      // A cb below 2 has no room for the NUL, and the unsigned subtraction below would wrap to a
      // huge count. With a cb of 20, up to 9 characters and the NUL are written, so the buffer has
      // to hold cb / 2 wchar_t.
      if (request == nullptr || buffer == nullptr || request->cb < 2) return E_INVALIDARG;
      // cb counts two bytes per character, the NUL included.
      const size_t room = request->cb / 2 - 1;
      const size_t count = std::min(room, document_.text().size());
      std::wmemcpy(buffer, document_.text().data(), count);
      buffer[count] = L'\0';
      answer = static_cast<LRESULT>(count);
      break;
    }
    case EM_GETSELTEXT: {
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      if (buffer == nullptr) return E_INVALIDARG;
      // The message carries no buffer size: the caller must provide room for the whole selection
      // and a NUL, which EM_EXGETSEL lets it work out.
      const std::wstring selected = document_.SelectedText();
      std::wmemcpy(buffer, selected.data(), selected.size());
      buffer[selected.size()] = L'\0';
      answer = static_cast<LRESULT>(selected.size());
      break;
    }
    case EM_SETEVENTMASK:
      // The answer is the previous mask, so it must be read before the new one is stored.
      answer = static_cast<LRESULT>(eventMask_);
      eventMask_ = static_cast<DWORD>(lParam);
      break;
    case EM_SETLANGOPTIONS:
      answer = 1;
      break;
    case EM_SETPARAFORMAT: {
      const auto* format = reinterpret_cast<const PARAFORMAT2*>(lParam);
      // A record of another size is not read; the message still counts as handled, with the answer
      // 0. Of the mask, only alignment and line spacing are applied.
      if (format == nullptr || format->cbSize != kParaFormat2Size) break;
      if (format->dwMask & PFM_ALIGNMENT) paraFormat_.wAlignment = format->wAlignment;
      if (format->dwMask & PFM_LINESPACING) {
        paraFormat_.bLineSpacingRule = format->bLineSpacingRule;
        paraFormat_.dyLineSpacing = format->dyLineSpacing;
      }
      Refresh(false);
      answer = 1;
      break;
    }
    default:
      handled = false;
      break;
  }
  if (result != nullptr) *result = answer;
  return handled ? S_OK : S_FALSE;
}

HRESULT TextEngine::TxDraw(DWORD, LONG, HDC hdc, const RECT* bounds, const RECT* update, LONG) {
  const gdi::DeviceContext* dc = gdi::DeviceContext::FromHandle(hdc);
  if (dc == nullptr) return E_INVALIDARG;
  const RECT box = bounds != nullptr ? *bounds : ClientRect();
  gdi::DcCanvas canvas(*dc);
  cairo_t* cr = canvas.cr();
  if (cr == nullptr) return E_FAIL;
  // Successive cairo clips intersect, so painting stays inside both the box and the update
  // rectangle.
  cairo_rectangle(cr, box.left, box.top, Width(box), Height(box));
  cairo_clip(cr);
  if (update != nullptr) {
    cairo_rectangle(cr, update->left, update->top, Width(*update), Height(*update));
    cairo_clip(cr);
  }
  // Stays opaque when the host does not fill it in.
  TXTBACKSTYLE back = TXTBACK_OPAQUE;
  host_->TxGetBackStyle(&back);
  if (back == TXTBACK_OPAQUE) {
    const COLORREF window = host_->TxGetSysColor(COLOR_WINDOW);
    cairo_set_source_rgb(cr, GetRValue(window) / 255.0, GetGValue(window) / 255.0,
                         GetBValue(window) / 255.0);
    cairo_paint(cr);
  }
  const bool showSelection = focused_ || !(bits_ & TXTBIT_HIDESELECTION);
  // A hidden selection is passed on as the empty range 0 to 0; the document's own selection is
  // unchanged.
  const LONG selectionStart = showSelection ? document_.selectionStart() : 0;
  const LONG selectionEnd = showSelection ? document_.selectionEnd() : 0;
  // The origin combines alignment and scroll offset just as ReportCaret does, and LayoutPoint
  // reverses it. The three must change together, or the caret and clicks would miss the drawn
  // text.
  view_.Draw(cr, POINT{box.left + AlignmentOffset() - scroll_.x, box.top - scroll_.y},
             selectionStart, selectionEnd, host_->TxGetSysColor(COLOR_HIGHLIGHT),
             host_->TxGetSysColor(COLOR_HIGHLIGHTTEXT));
  return S_OK;
}

HRESULT TextEngine::OnTxSetCursor(DWORD, LONG, HDC, const RECT*, INT, INT) {
  host_->TxSetCursor(LoadCursorW(nullptr, IDC_IBEAM), TRUE);
  return S_OK;
}

HRESULT TextEngine::OnTxInPlaceActivate(const RECT*) {
  inPlace_ = true;
  Refresh(false);
  return S_OK;
}

HRESULT TextEngine::OnTxInPlaceDeactivate() {
  inPlace_ = false;
  return S_OK;
}

HRESULT TextEngine::TxSetText(LPCWSTR text) {
  // SetText moves the caret to the start even when the text is equal, so that case needs a refresh
  // too, but no change notification.
  if (document_.SetText(text != nullptr ? text : L"")) {
    Edited();
  } else {
    Refresh(true);
  }
  return S_OK;
}

HRESULT TextEngine::TxGetNaturalSize(DWORD, HDC, DWORD, const SIZEL*, LONG* width, LONG* height) {
  if (width == nullptr || height == nullptr) return E_INVALIDARG;
  // Measures in a view of its own, so the displayed layout stays as it is. On entry *width is the
  // width to wrap at; on return it is the width needed.
  TextView measured;
  measured.Update(ShownText(), StyleForWidth(*width));
  const SIZE size = measured.Size();
  *width = size.cx + 1;  // room for the caret after the last character
  *height = size.cy;
  return S_OK;
}

HRESULT TextEngine::OnTxPropertyBitsChange(DWORD mask, DWORD) {
  // Forgetting the reported values makes the Refresh below send range and position again, even if
  // they have not changed.
  if (mask & TXTBIT_SCROLLBARCHANGE) ForgetReportedBars();
  ReadHostState();
  Refresh(false);
  return S_OK;
}

void TextEngine::ReadHostState() {
  host_->TxGetPropertyBits(kAllPropertyBits, &bits_);
  host_->TxGetScrollBars(&scrollBars_);
  DWORD maxLength = 0;
  if (host_->TxGetMaxLength(&maxLength) == S_OK)
    document_.SetMaxLength(static_cast<LONG>(maxLength));
  host_->TxGetPasswordChar(&passwordChar_);
  // The formats are copied, so the host's pointers are not needed after this call. When the host
  // gives none, the previous format stays.
  const CHARFORMAT2W* charFormat = nullptr;
  if (host_->TxGetCharFormat(&charFormat) == S_OK && charFormat != nullptr)
    charFormat_ = *charFormat;
  const PARAFORMAT2* paraFormat = nullptr;
  if (host_->TxGetParaFormat(&paraFormat) == S_OK && paraFormat != nullptr)
    paraFormat_ = *paraFormat;
  document_.SetMultiLine(MultiLine());
  if (const HDC hdc = host_->TxGetDC()) {
    const int dpi = GetDeviceCaps(hdc, LOGPIXELSY);
    // Falls back to 96 when the device gives no usable resolution; without a device context the
    // old value stays.
    dpi_ = dpi > 0 ? dpi : 96;
    host_->TxReleaseDC(hdc);
  }
}

TextStyle TextEngine::StyleForWidth(int width) const {
  TextStyle style;
  // The bounded length covers a face name that fills the whole array and has no NUL.
  style.faceName =
      std::wstring(charFormat_.szFaceName, wcsnlen(charFormat_.szFaceName, LF_FACESIZE));
  // Twips are 1/1440 inch: a height of 240 at 96 dpi gives 240 * 96 / 1440 = 16 pixels.
  style.pixelSize = charFormat_.yHeight * dpi_ / 1440.0;
  style.bold = (charFormat_.dwEffects & CFE_BOLD) != 0;
  style.italic = (charFormat_.dwEffects & CFE_ITALIC) != 0;
  style.underline = (charFormat_.dwEffects & CFE_UNDERLINE) != 0;
  style.color = charFormat_.crTextColor;
  style.alignment = paraFormat_.wAlignment;
  if (paraFormat_.bLineSpacingRule == 4 && paraFormat_.dyLineSpacing > 0) {
    style.lineSpacing = paraFormat_.dyLineSpacing * dpi_ / 1440;
  }
  const bool wraps = MultiLine() && (bits_ & TXTBIT_WORDWRAP) && width > 0;
  // -1 means no wrapping; it also serves an area with no width yet, into which no line could be
  // broken.
  style.wrapWidth = wraps ? width : -1;
  return style;
}

std::wstring TextEngine::ShownText() const {
  // The masked text is as long as the real one, so positions in the view and in the document stay
  // the same numbers.
  if (!Password()) return document_.text();
  // A host without a password character of its own still never shows the text.
  return std::wstring(document_.text().size(), passwordChar_ != 0 ? passwordChar_ : L'*');
}

RECT TextEngine::ClientRect() const {
  RECT rect{0, 0, 0, 0};
  host_->TxGetClientRect(&rect);
  return rect;
}

void TextEngine::Refresh(bool followCaret) {
  // The host may call back into the engine while bars are being reported. Such a nested call only
  // leaves a note, and the outer loop does another round; the limit of four rounds ends a host
  // that keeps changing its area.
  if (refreshing_) {
    refreshAgain_ = true;
    return;
  }
  refreshing_ = true;
  // Reporting a bar may make the host narrow the text area, which lays the text out anew.
  for (int round = 0; round < 4; ++round) {
    // Cleared at the start of the round, so only requests made during this round lead to another.
    refreshAgain_ = false;
    view_.Update(ShownText(), StyleForWidth(Width(ClientRect())));
    ScrollCaretIntoView(followCaret);
    ReportScrollBars();
    if (!refreshAgain_) break;
  }
  refreshing_ = false;
  ReportCaret();
  Repaint();
}

void TextEngine::ScrollCaretIntoView(bool followCaret) {
  const RECT client = ClientRect();
  const SIZE size = view_.Size();
  if (followCaret) {
    RECT caret = view_.CaretRect(document_.active());
    // The view's rectangle does not know the alignment offset, while the scroll offset includes
    // it.
    OffsetRect(&caret, AlignmentOffset(), 0);
    // Scrolls no further than needed: with a client width of 100 and no scrolling, a caret whose
    // right edge is at 130 gives an offset of 30.
    if (caret.left < scroll_.x) scroll_.x = caret.left;
    if (caret.right > scroll_.x + Width(client)) scroll_.x = caret.right - Width(client);
    if (caret.top < scroll_.y) scroll_.y = caret.top;
    if (caret.bottom > scroll_.y + Height(client)) scroll_.y = caret.bottom - Height(client);
  }
  // Runs without followCaret too, because the text may have shrunk or OnScroll may have overshot.
  // A text 250 wide in a client of 100 scrolls to 151 at most, the extra pixel being the caret's.
  // The inner max keeps the upper bound from going below 0.
  scroll_.x = std::clamp<LONG>(scroll_.x, 0, std::max<LONG>(0, size.cx + 1 - Width(client)));
  scroll_.y = std::clamp<LONG>(scroll_.y, 0, std::max<LONG>(0, size.cy - Height(client)));
}

void TextEngine::ForgetReportedBars() {
  // -1 differs from any real value, as ranges and clamped positions are not negative.
  std::fill(std::begin(reportedRange_), std::end(reportedRange_), -1);
  std::fill(std::begin(reportedPos_), std::end(reportedPos_), -1);
}

void TextEngine::ReportScrollBars() {
  const SIZE size = view_.Size();
  const RECT client = ClientRect();
  // The host's ranges depend on the client rectangle: a new one gets them reported again.
  if (!EqualRect(&client, &reportedClient_)) {
    reportedClient_ = client;
    ForgetReportedBars();
  }
  struct Axis {
    int bar;
    DWORD style;
    LONG content;
    LONG view;
    LONG pos;
  };
  // SB_HORZ and SB_VERT are 0 and 1 and also serve as indexes into the reported arrays.
  const Axis axes[] = {{SB_HORZ, WS_HSCROLL, size.cx + 1, Width(client), scroll_.x},
                       {SB_VERT, WS_VSCROLL, size.cy, Height(client), scroll_.y}};
  for (const Axis& axis : axes) {
    if (!(scrollBars_ & axis.style)) continue;
    if (axis.bar == SB_VERT && !MultiLine()) continue;
    if (reportedRange_[axis.bar] != axis.content) {
      // Stored before the host is called: if the host calls back and the reported values are
      // forgotten meanwhile, a later store would undo that. Sending only changes also lets the
      // rounds in Refresh settle.
      reportedRange_[axis.bar] = axis.content;
      host_->TxSetScrollRange(axis.bar, 0, axis.content, TRUE);
      // When everything fits, a host with this style gets its bar disabled.
      if (axis.content <= axis.view && (scrollBars_ & ES_DISABLENOSCROLL)) {
        host_->TxEnableScrollBar(axis.bar, ESB_DISABLE_BOTH);
      }
    }
    if (reportedPos_[axis.bar] != axis.pos) {
      reportedPos_[axis.bar] = axis.pos;
      host_->TxSetScrollPos(axis.bar, axis.pos, TRUE);
    }
  }
}

void TextEngine::ReportCaret() {
  if (!focused_ || !inPlace_) return;
  const RECT client = ClientRect();
  const RECT caret = view_.CaretRect(document_.active());
  host_->TxCreateCaret(nullptr, Width(caret), Height(caret));
  POINT at{client.left + AlignmentOffset() + caret.left - scroll_.x,
           client.top + caret.top - scroll_.y};
  // The right edge itself still counts as visible, while the bottom edge does not. A caret whose
  // top is above the client area is parked as well.
  if (at.x < client.left || at.x > client.right || at.y < client.top || at.y >= client.bottom) {
    at = POINT{kCaretOutOfView, kCaretOutOfView};
  }
  host_->TxSetCaretPos(at.x, at.y);
}

void TextEngine::Repaint() {
  host_->TxInvalidateRect(nullptr, FALSE);
  host_->TxViewChange(TRUE);
}

POINT TextEngine::LayoutPoint(LPARAM lParam) const {
  const RECT client = ClientRect();
  // From client to layout coordinates: with the client's left at 10, no alignment offset and 30
  // scrolled, a click at x = 50 lies at 70 in the layout.
  return POINT{GET_X_LPARAM(lParam) - client.left - AlignmentOffset() + scroll_.x,
               GET_Y_LPARAM(lParam) - client.top + scroll_.y};
}

int TextEngine::AlignmentOffset() const {
  if (MultiLine() && (bits_ & TXTBIT_WORDWRAP)) return 0;  // the layout aligns wrapped lines
  // The space left beside the text and the caret's pixel: a client of 200 and a text of 149 leave
  // 50, so centred text starts at 25. A text wider than the client gets no offset and scrolls
  // instead.
  const int free = Width(ClientRect()) - (view_.Size().cx + 1);
  if (free <= 0) return 0;
  if (paraFormat_.wAlignment == PFA_CENTER) return free / 2;
  if (paraFormat_.wAlignment == PFA_RIGHT) return free;
  return 0;
}

// Movement keys only compute a target and share the caret move at the end, where Shift extends the
// selection. Editing keys return on their own, since Edited already refreshes. False leaves the
// key to the host.
bool TextEngine::OnKeyDown(WPARAM key) {
  const bool shift = KeyDown(VK_SHIFT);
  const bool control = KeyDown(VK_CONTROL);
  const LONG active = document_.active();
  LONG target = active;
  switch (key) {
    case VK_LEFT:
      // Without Shift, an arrow first collapses the selection to the edge on its side rather than
      // moving on from the caret; Control makes no difference then.
      if (document_.HasSelection() && !shift) {
        target = document_.selectionStart();
      } else {
        target = control ? WordStart(active) : view_.NextCursorPosition(active, -1);
      }
      break;
    case VK_RIGHT:
      if (document_.HasSelection() && !shift) {
        target = document_.selectionEnd();
      } else {
        target = control ? WordEnd(active) : view_.NextCursorPosition(active, 1);
      }
      break;
    case VK_UP:
    case VK_DOWN:
      target = view_.PositionOnOtherLine(active, key == VK_UP ? -1 : 1);
      break;
    case VK_PRIOR:
    case VK_NEXT: {
      // At least one line, so paging still moves in a field lower than a line; 100 pixels with
      // lines of 18 give 5. The line height must not be 0.
      const int lines = std::max(1, Height(ClientRect()) / view_.LineHeight());
      target = view_.PositionOnOtherLine(active, key == VK_PRIOR ? -lines : lines);
      break;
    }
    case VK_HOME:
      target = control ? 0 : view_.LineStart(active);
      break;
    case VK_END:
      target = control ? document_.length() : view_.LineEnd(active);
      break;
    case VK_BACK:
      // The key counts as handled even if nothing could be deleted.
      if (Editable() && document_.DeleteBackward()) Edited();
      return true;
    case VK_DELETE:
      if (shift && document_.HasSelection()) {
        Cut();
      } else if (Editable() && document_.DeleteForward(view_.NextCursorPosition(active, 1))) {
        Edited();
      }
      return true;
    case VK_RETURN:
      // In a single-line field the key is left to the host.
      if (!MultiLine()) return false;
      if (Editable() && document_.ReplaceSelection(L"\r")) Edited();
      return true;
    case VK_INSERT:
      if (control) Copy();
      if (shift) Paste();
      return control || shift;
    default:
      // Letters without Control are not handled here; their text arrives as WM_CHAR.
      if (!control) return false;
      switch (key) {
        case 'A':
          document_.Select(0, document_.length());
          Refresh(true);
          return true;
        case 'C':
          Copy();
          return true;
        case 'X':
          Cut();
          return true;
        case 'V':
          Paste();
          return true;
        default:
          return false;
      }
  }
  document_.MoveCaret(target, shift);
  Refresh(true);
  return true;
}

bool TextEngine::OnChar(WPARAM wParam) {
  auto character = static_cast<wchar_t>(wParam);
  // A character beyond the basic plane may come as two UTF-16 halves.
  if (character >= 0xD800 && character <= 0xDBFF) {
    // Kept until the next character arrives; nothing is inserted yet.
    pendingHighSurrogate_ = character;
    return true;
  }
  if (character >= 0xDC00 && character <= 0xDFFF) {
    // A second half without a first one is dropped, but counts as handled.
    if (pendingHighSurrogate_ == 0) return true;
    // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, stored as a single
    // wchar_t.
    character = static_cast<wchar_t>(0x10000 + ((pendingHighSurrogate_ - 0xD800) << 10) +
                                     (character - 0xDC00));
  }
  // An ordinary character clears the slot as well, so a stale first half cannot join a later
  // second half.
  pendingHighSurrogate_ = 0;
  // Control characters are keys, handled on key-down; only the tab is text.
  if ((character < 0x20 && character != L'\t') || character == 0x7F) return false;
  if (Editable() && document_.ReplaceSelection(std::wstring(1, character))) Edited();
  return true;
}

bool TextEngine::OnMouse(UINT msg, LPARAM lParam) {
  const LONG position = view_.PositionAt(LayoutPoint(lParam));
  switch (msg) {
    case WM_LBUTTONDOWN:
      host_->TxSetFocus();
      document_.MoveCaret(position, KeyDown(VK_SHIFT));
      dragging_ = true;
      // With the capture, moves and the button-up still arrive when the pointer leaves the field.
      host_->TxSetCapture(TRUE);
      break;
    case WM_MOUSEMOVE:
      if (!dragging_) return false;
      document_.MoveCaret(position, true);
      break;
    case WM_LBUTTONUP:
      if (!dragging_) return false;
      dragging_ = false;
      host_->TxSetCapture(FALSE);
      // Returns without a refresh, since letting go changes neither text nor selection.
      return true;
    default:  // WM_LBUTTONDBLCLK
      // Selecting a single word would show where the words of a hidden text begin and end.
      if (Password()) {
        document_.Select(0, document_.length());
      } else {
        document_.SelectWordAt(position);
      }
      break;
  }
  Refresh(true);
  return true;
}

void TextEngine::OnScroll(bool vertical, WPARAM wParam) {
  const RECT client = ClientRect();
  // The cases below may push the offset past either end; the Refresh at the end brings it back
  // into range.
  LONG& pos = vertical ? scroll_.y : scroll_.x;
  const LONG page = vertical ? Height(client) : Width(client);
  const LONG line = vertical ? view_.LineHeight() : 8;
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      pos -= line;
      break;
    case SB_LINEDOWN:
      pos += line;
      break;
    case SB_PAGEUP:
      pos -= page;
      break;
    case SB_PAGEDOWN:
      pos += page;
      break;
    case SB_THUMBPOSITION:
      // The position travels in 16 bits, so it lies between 0 and 65535.
      pos = HIWORD(wParam);
      break;
    case SB_TOP:
      pos = 0;
      break;
    case SB_BOTTOM:
      pos = vertical ? view_.Size().cy : view_.Size().cx;
      break;
    default:
      return;
  }
  // Following the caret here would scroll straight back to it.
  Refresh(false);
}

LONG TextEngine::WordStart(LONG position) const {
  // Word boundaries of a password are not given away: Control with an arrow goes to the start or
  // the end of the text.
  return Password() ? 0 : document_.WordStart(position);
}

LONG TextEngine::WordEnd(LONG position) const {
  return Password() ? document_.length() : document_.WordEnd(position);
}

void TextEngine::Edited() {
  // Refreshes before notifying, so a host that asks for sizes or text in its handler meets the new
  // layout.
  Refresh(true);
  if (eventMask_ & ENM_CHANGE) host_->TxNotify(EN_CHANGE, nullptr);
}

void TextEngine::Copy() {
  // Password text does not reach the clipboard, and without a selection the clipboard keeps what
  // it has.
  if (Password() || !document_.HasSelection()) return;
  WriteClipboardText(nullptr, WithLineFeeds(document_.SelectedText()));
}

void TextEngine::Cut() {
  // Checked before Copy, so a cut that may not remove the text does not copy it either.
  if (Password() || !Editable() || !document_.HasSelection()) return;
  Copy();
  if (document_.ReplaceSelection(std::wstring())) Edited();
}

void TextEngine::Paste() {
  std::wstring text;
  if (!Editable() || !ReadClipboardText(nullptr, &text)) return;
  // ReplaceSelection converts the line breaks and drops what exceeds the length limit; a
  // single-line field takes only the text before the first break.
  if (document_.ReplaceSelection(text)) Edited();
}

}  // namespace platform::textservices
