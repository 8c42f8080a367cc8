#include "ui/controls/rich_edit.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>

#include "base/message_loop.h"
#include "base/string_util.h"
#include "platform/desktop/clipboard_text.h"
#include "platform/win_imm.h"
#include "platform/win_keys.h"
#include "platform/windows.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/txt_win_host.h"
#include "ui/render/attribute_numbers.h"
#include "ui/render/attribute_text.h"
#include "ui/render/auto_clip.h"
#include "ui/render/i_render_context.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/global_resources.h"
#include "ui/window/on_screen_keyboard_manager.h"
#include "ui/window/timer_manager.h"
#include "ui/window/window.h"

namespace ui {

namespace {

constexpr uint32_t kCaretBlinkMs = 500;
constexpr DWORD kOpaqueBlack = 0xFF000000;
constexpr BYTE kExactLineSpacing = 4;

bool KeyHeld(int key) { return GetAsyncKeyState(key) < 0; }

}  // namespace

RichEdit::RichEdit()
    : ScrollableBox(std::make_unique<Layout>()),
      textColor_(GlobalResources::GetDefaultTextColorName()),
      normalTextColor_(GlobalResources::GetDefaultTextColorName()),
      disabledTextColor_(GlobalResources::GetDefaultTextColorName()) {}

RichEdit::~RichEdit() {
  if (host_ != nullptr) host_->Release();
  host_ = nullptr;
  timers_.clear();
  caretBlinkFlag_.Revoke();
}

void RichEdit::OnInit() {
  if (initialised_) return;
  auto* host = new CTxtWinHost();
  if (host->Init(this, static_cast<DWORD>(style_), text_)) {
    host_ = host;
  } else {
    host->Release();
  }
  if (host_ != nullptr) {
    host_->SetFlag(CTxtWinHost::kTransparent, true, TXTBIT_BACKSTYLECHANGE);
    TxSendMessage(EM_SETLANGOPTIONS, 0, 0, nullptr);
    TxSendMessage(EM_SETEVENTMASK, 0, ENM_CHANGE, nullptr);
    host_->ActivateInPlace();
    for (ScrollBar* bar : {GetVerticalScrollBar(), GetHorizontalScrollBar()}) {
      if (bar != nullptr) CTxtWinHost::HideScrollBar(bar);
    }
    if (lineSpacing_ >= 0) {
      PARAFORMAT2 format{};
      format.cbSize = kParaFormat2Size;
      format.dwMask = PFM_LINESPACING;
      format.bLineSpacingRule = kExactLineSpacing;
      format.dyLineSpacing = lineSpacing_;
      LRESULT result = 0;
      TxSendMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format), &result);
      if (result == 1) host_->SetLineSpacing(kExactLineSpacing, lineSpacing_);
    }
  }
  initialised_ = true;
}

SIZE RichEdit::MeasureSize(SIZE available) {
  const bool autoWidth = fixedWidth_ == kSizeAuto;
  if (!autoWidth && fixedHeight_ != kSizeAuto) return SIZE{fixedWidth_, fixedHeight_};
  if (host_ == nullptr) return ScrollableBox::MeasureSize(available);
  const RECT padding = GetLayout()->GetPadding();
  const SIZEL extent{-1, -1};
  LONG width = autoWidth ? 0 : fixedWidth_;
  LONG height = autoWidth ? fixedHeight_ : 0;
  host_->GetTextServices()->TxGetNaturalSize(DVASPECT_CONTENT, host_->TxGetDC(), TXTNS_FITTOCONTENT,
                                             &extent, &width, &height);
  if (autoWidth) return SIZE{width + padding.left + padding.right, fixedHeight_};
  return SIZE{fixedWidth_, height + padding.top + padding.bottom};
}

void RichEdit::SetPos(RECT rect) {
  // Reporting the text's new extent may give a bar its range, which lays the control out again
  // inside this call; that inner layout is then the one that counts.
  const unsigned generation = ++layoutGeneration_;
  Control::SetPos(rect);
  ScrollBar* vertical = GetVerticalScrollBar();
  ScrollBar* horizontal = GetHorizontalScrollBar();
  const bool verticalHadRange = vertical != nullptr && vertical->GetScrollRange() > 0;
  const RECT content = ContentArea(rect_);
  if (host_ != nullptr) {
    const RECT text{content.left + textPadding_.left, content.top + textPadding_.top,
                    content.right - textPadding_.right, content.bottom - textPadding_.bottom};
    host_->SetClientRect(text);
    if (generation != layoutGeneration_) return;
    if (verticalHadRange && (vertical->GetScrollRange() == 0 || vbarAutoHidden_)) {
      const LONG height = NaturalHeight(text.right - text.left + vertical->GetFixedWidth());
      if (height > text.bottom - text.top) {
        if (vertical->GetScrollPos() != 0) vertical->SetScrollPos(0);
        vbarAutoHidden_ = true;
      } else if (vbarAutoHidden_) {
        CTxtWinHost::HideScrollBar(vertical);
        vbarAutoHidden_ = false;
      }
    }
  }
  if (vertical != nullptr && vertical->GetScrollRange() > 0) {
    vertical->SetPos(RECT{content.right, content.top, content.right + vertical->GetFixedWidth(),
                          content.bottom});
  }
  if (horizontal != nullptr && horizontal->GetScrollRange() > 0) {
    horizontal->SetPos(RECT{content.left, content.bottom, content.right,
                            content.bottom + horizontal->GetFixedHeight()});
  }
  for (size_t i = 0; i < GetCount(); ++i) {
    Control* child = GetItemAt(i);
    if (child->IsFloat()) {
      Layout::SetFloatPos(child, content);
    } else {
      child->SetPos(content);
    }
  }
}

void RichEdit::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    state_ = kControlStateNormal;
    SetTextColor(normalTextColor_);
  } else {
    state_ = kControlStateDisabled;
    SetTextColor(disabledTextColor_);
  }
  Invalidate();
}

bool RichEdit::IsTabStop() const { return IsEnabled(); }

void RichEdit::SetAttribute(const std::wstring& name, const std::wstring& value) {
  using Setter = std::function<void(RichEdit&, const std::wstring&)>;
  const auto flagSetter = [](bool RichEdit::*flag) {
    return [flag](RichEdit& edit, const std::wstring& v) { edit.*flag = IsTrueAttribute(v); };
  };
  // "true" sets, "false" clears, other values leave the bit alone.
  const auto bitSetter = [](int bit, bool RichEdit::*mirror) {
    return [bit, mirror](RichEdit& edit, const std::wstring& v) {
      if (v != L"true" && v != L"false") return;
      edit.SetStyleBit(bit, v == L"true");
      if (mirror != nullptr) edit.*mirror = v == L"true";
    };
  };
  static const std::map<std::wstring, Setter> setters = {
      {L"vscrollbar", [](RichEdit& e, const std::wstring& v) { e.SetScrollBarAttribute(true, v); }},
      {L"hscrollbar",
       [](RichEdit& e, const std::wstring& v) { e.SetScrollBarAttribute(false, v); }},
      {L"autovscroll", bitSetter(kStyleAutoVScroll, nullptr)},
      {L"autohscroll", bitSetter(kStyleAutoHScroll, nullptr)},
      {L"multiline", bitSetter(kStyleMultiLine, nullptr)},
      {L"readonly", bitSetter(kStyleReadOnly, &RichEdit::readOnly_)},
      {L"password", bitSetter(kStylePassword, &RichEdit::password_)},
      {L"number", bitSetter(kStyleNumber, &RichEdit::numberOnly_)},
      {L"rich", [](RichEdit& e, const std::wstring& v) { e.SetRich(IsTrueAttribute(v)); }},
      {L"wanttab", flagSetter(&RichEdit::wantTab_)},
      {L"wantreturnmsg", flagSetter(&RichEdit::wantReturnMsg_)},
      {L"returnmsgwantctrl", flagSetter(&RichEdit::returnMsgWantCtrl_)},
      {L"align", [](RichEdit& e, const std::wstring& v) { e.SetAlign(v); }},
      {L"linespace",
       [](RichEdit& e, const std::wstring& v) { e.lineSpacing_ = ReadAttributeInt(v); }},
      {L"textpadding", [](RichEdit& e, const std::wstring& v) { e.SetTextPaddingAttribute(v); }},
      {L"normaltextcolor",
       [](RichEdit& e, const std::wstring& v) {
         e.normalTextColor_ = SkipLeadingBlanks(v);
         if (e.IsEnabled()) e.SetTextColor(e.normalTextColor_);
       }},
      {L"disabledtextcolor",
       [](RichEdit& e, const std::wstring& v) {
         e.disabledTextColor_ = v;
         if (!e.IsEnabled()) e.SetTextColor(e.disabledTextColor_);
       }},
      {L"caretcolor",
       [](RichEdit& e, const std::wstring& v) { e.caretColor_ = SkipLeadingBlanks(v); }},
      {L"promptcolor",
       [](RichEdit& e, const std::wstring& v) { e.promptColor_ = SkipLeadingBlanks(v); }},
      {L"prompttext", [](RichEdit& e, const std::wstring& v) { e.SetPromptText(v); }},
      {L"prompttextid", [](RichEdit& e, const std::wstring& v) { e.SetPromptTextId(v); }},
      {L"focusedimage",
       [](RichEdit& e, const std::wstring& v) {
         e.focusedImage_.ClearCache();
         e.focusedImage_.attribute.Init();
         e.focusedImage_.attribute.text = v;
         e.focusedImage_.attribute.file = v;
         e.focusedImage_.attribute.ApplyAttributeString(v);
         e.Invalidate();
       }},
      {L"font", [](RichEdit& e, const std::wstring& v) { e.SetFontAttribute(v); }},
      {L"text", [](RichEdit& e, const std::wstring& v) { e.SetText(v); }},
      {L"textid",
       [](RichEdit& e, const std::wstring& v) {
         e.SetText(LangStringTable::GetInstance().GetText(v));
       }},
  };
  if (const auto setter = setters.find(name); setter != setters.end()) {
    setter->second(*this, value);
    return;
  }
  Box::SetAttribute(name, value);
}

void RichEdit::Paint(IRenderContext* context, const RECT& dirty) {
  RECT meet{};
  if (!IntersectRect(&meet, &dirty, &rect_)) return;
  Control::Paint(context, dirty);
  if (host_ == nullptr) return;
  const RECT text = host_->GetTextRect();
  host_->GetTextServices()->TxDraw(DVASPECT_CONTENT, 0, context->GetDC(), &text, &dirty,
                                   TXTVIEW_ACTIVE);
  ScrollBar* vertical = GetVerticalScrollBar();
  if (vbarAutoHidden_ && vertical != nullptr &&
      NaturalHeight(text.right - text.left + vertical->GetFixedWidth()) <= text.bottom - text.top) {
    SetPos(GetPos(true));
  }
}

void RichEdit::PaintChildren(IRenderContext* context, const RECT& dirty) {
  RECT meet{};
  if (!IntersectRect(&meet, &dirty, &rect_)) return;
  if (caretShown_ && !composing_) PaintCaret(context);
  const RECT content = ContentArea(rect_);
  for (size_t i = 0; i < GetCount(); ++i) {
    Control* child = GetItemAt(i);
    if (!child->IsVisible()) continue;
    const AutoClip clip(context, child->IsFloat() ? rect_ : content);
    child->PaintWithAlpha(context, dirty);
  }
  for (ScrollBar* bar : {GetVerticalScrollBar(), GetHorizontalScrollBar()}) {
    if (bar == nullptr || !bar->IsVisible()) continue;
    const RECT barRect = bar->GetPos(true);
    if (IntersectRect(&meet, &dirty, &barRect)) bar->PaintWithAlpha(context, dirty);
  }
}

void RichEdit::ClearImageCaches() {
  ScrollableBox::ClearImageCaches();
  focusedImage_.ClearCache();
}

void RichEdit::SetScrollPos(SIZE position) {
  ScrollBar* vertical = GetVerticalScrollBar();
  ScrollBar* horizontal = GetHorizontalScrollBar();
  const int64_t oldY = vertical != nullptr ? vertical->GetScrollPos() : 0;
  const int64_t oldX = horizontal != nullptr ? horizontal->GetScrollPos() : 0;
  if (vertical != nullptr && vertical->GetScrollRange() > 0) {
    vertical->SetScrollPos(std::clamp<int64_t>(position.cy, 0, vertical->GetScrollRange()));
  }
  if (horizontal != nullptr && horizontal->GetScrollRange() > 0) {
    horizontal->SetScrollPos(std::clamp<int64_t>(position.cx, 0, horizontal->GetScrollRange()));
  }
  if (vertical != nullptr && vertical->GetScrollPos() != oldY) {
    const int64_t requested = vertical->GetScrollPos();
    TxSendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, requested), 0, nullptr);
    if (!rich_ && requested > oldY && vertical->GetScrollPos() < requested) {
      vertical->SetScrollPos(requested);
    }
  }
  if (horizontal != nullptr && horizontal->GetScrollPos() != oldX) {
    TxSendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, horizontal->GetScrollPos()), 0, nullptr);
  }
}

void RichEdit::PageUp() { TxSendMessage(WM_VSCROLL, SB_PAGEUP, 0, nullptr); }
void RichEdit::PageDown() { TxSendMessage(WM_VSCROLL, SB_PAGEDOWN, 0, nullptr); }
void RichEdit::ScrollToTop() { TxSendMessage(WM_VSCROLL, SB_TOP, 0, nullptr); }
void RichEdit::PageLeft() { TxSendMessage(WM_HSCROLL, SB_PAGELEFT, 0, nullptr); }
void RichEdit::PageRight() { TxSendMessage(WM_HSCROLL, SB_PAGERIGHT, 0, nullptr); }
void RichEdit::ScrollToLeftEnd() { TxSendMessage(WM_HSCROLL, SB_LEFT, 0, nullptr); }
void RichEdit::ScrollToRightEnd() { TxSendMessage(WM_HSCROLL, SB_RIGHT, 0, nullptr); }

void RichEdit::SetTextColor(const std::wstring& name) {
  if (name == textColor_) return;
  textColor_ = name;
  if (host_ != nullptr) host_->SetTextColor(GlobalResources::GetTextColor(name));
}

std::string RichEdit::GetUTF8Text() {
  std::string utf8;
  StringUtil::WideToUtf8(GetText().c_str(), utf8);
  return utf8;
}

void RichEdit::SetUTF8Text(const std::string& text) {
  std::wstring wide;
  StringUtil::Utf8ToWide(text.c_str(), wide);
  SetText(wide);
}

HRESULT RichEdit::TxSendMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (host_ == nullptr) return S_FALSE;
  LRESULT ignored = 0;
  return host_->GetTextServices()->TxSendMessage(msg, wParam, lParam,
                                                 result != nullptr ? result : &ignored);
}

void RichEdit::OnTxNotify(DWORD code, void* data) {
  switch (code) {
    case EN_CHANGE:
      OnTextChange();
      return;
    case EN_MSGFILTER:
    case EN_SELCHANGE:
    case EN_DROPFILES:
    case EN_PROTECTED:
    case EN_STOPNOUNDO:
    case EN_SAVECLIPBOARD:
    case EN_OLEOPFAILED:
    case EN_OBJECTPOSITIONS:
    case EN_DRAGDROPDONE: {
      if (data == nullptr || window_ == nullptr) return;
      const HWND hwnd = window_->GetHWND();
      auto* header = static_cast<NMHDR*>(data);
      header->hwndFrom = hwnd;
      header->idFrom = static_cast<UINT_PTR>(GetWindowLongW(hwnd, GWL_ID));
      header->code = code;
      SendMessageW(hwnd, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
      return;
    }
    case EN_LINK: {
      const auto* link = static_cast<const ENLINK*>(data);
      if (link == nullptr || link->msg != WM_LBUTTONUP || window_ == nullptr) return;
      CHARRANGE range = link->chrg;
      TxSendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range), nullptr);
      const std::wstring selected = GetSelText();
      std::printf("[Link]%ls\n", selected.c_str());
      SendMessageW(window_->GetHWND(), WM_NOTIFY, EN_LINK,
                   reinterpret_cast<LPARAM>(selected.c_str()));
      return;
    }
    default:
      return;
  }
}

bool RichEdit::OnTextChange() {
  if (window_ != nullptr) {
    SendEvent(kEventTextChange, 0, 0, 0, window_->GetLastMousePos());
  }
  return true;
}

void RichEdit::SetText(const std::wstring& text) {
  text_ = text;
  if (!initialised_) return;
  CHARRANGE all{0, -1};
  TxSendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all), nullptr);
  TxSendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text.c_str()), nullptr);
}

std::wstring RichEdit::GetText() {
  if (host_ == nullptr) return text_;
  GETTEXTLENGTHEX lengthRequest{GTL_DEFAULT, 1200};
  LRESULT length = 0;
  TxSendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthRequest), 0, &length);
  std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
  GETTEXTEX textRequest{static_cast<DWORD>(2 * length + 2), GT_DEFAULT, 1200, nullptr, nullptr};
  TxSendMessage(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&textRequest),
                reinterpret_cast<LPARAM>(buffer.data()), nullptr);
  return buffer.c_str();
}

std::wstring RichEdit::GetSelText() {
  if (host_ == nullptr) return std::wstring();
  CHARRANGE range{0, 0};
  TxSendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range), nullptr);
  std::wstring buffer(static_cast<size_t>(std::max<LONG>(0, range.cpMax - range.cpMin)) + 1, L'\0');
  TxSendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer.data()), nullptr);
  return buffer.c_str();
}

void RichEdit::SetPromptText(const std::wstring& text) {
  if (promptText_ == text) return;
  promptText_ = text;
  Invalidate();
}

void RichEdit::SetPromptTextId(const std::wstring& id) {
  if (promptTextId_ == id) return;
  promptTextId_ = id;
  Invalidate();
}

std::wstring RichEdit::GetPromptText() const {
  if (promptText_.empty() && !promptTextId_.empty()) {
    return LangStringTable::GetInstance().GetText(promptTextId_);
  }
  return promptText_;
}

void RichEdit::SetTimer(UINT id, UINT ms) {
  auto flag = std::make_unique<base::WeakCallbackFlag>();
  TimerManager::GetInstance().AddTimer(
      flag->GetWeakFlag(), [this, id] { TxSendMessage(WM_TIMER, id, 0, nullptr); }, ms, -1);
  // Replacing an entry destroys its flag, which cancels the earlier timer of the id.
  timers_[id] = std::move(flag);
}

void RichEdit::KillTimer(UINT id) { timers_.erase(id); }

void RichEdit::ShowCaret(bool show) {
  caretShown_ = show;
  caretBlinkFlag_.Revoke();
  if (show) {
    TimerManager::GetInstance().AddTimer(
        caretBlinkFlag_.GetWeakFlag(),
        [this] {
          caretShown_ = !caretShown_;
          Invalidate();
        },
        kCaretBlinkMs, -1);
  }
  Invalidate();
}

void RichEdit::HandleMessage(EventArgs& event) {
  const bool mouseEvent = IsMouseEvent(event.type);
  // A box disabled while focused still takes the focus loss, which ends its caret.
  const bool passedOn = !IsEnabled() && event.type != kEventFocusLost;
  if (passedOn || (!IsMouseEnabled() && mouseEvent)) {
    if (parent_ != nullptr) {
      parent_->DispatchEvent(event);
    } else {
      ScrollableBox::HandleMessage(event);
    }
    return;
  }
  switch (event.type) {
    case kEventInternalDoubleClick:
      if (readOnly_) {
        CHARRANGE all{0, -1};
        TxSendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all), nullptr);
      } else {
        SendMouseMessage(WM_LBUTTONDBLCLK, event);
      }
      return;
    case kEventFocusGained:
      if (host_ != nullptr) {
        host_->ActivateInPlace();
        TxSendMessage(WM_SETFOCUS, 0, 0, nullptr);
        ShowCaret(true);
      }
      focused_ = true;
      Invalidate();
      return;
    case kEventFocusLost:
      if (host_ != nullptr) {
        host_->ActivateInPlace();
        TxSendMessage(WM_KILLFOCUS, 0, 0, nullptr);
        caretShown_ = false;
        caretBlinkFlag_.Revoke();
        Invalidate();
      }
      focused_ = false;
      if (readOnly_ && IsEnabled()) {
        CHARRANGE none{-1, 0};
        TxSendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&none), nullptr);
      }
      Invalidate();
      OnScreenKeyboardManager::GetInstance().ShowKeyboard(false);
      return;
    case kEventKeyDown:
      if (FilterKeyDown(event)) TxSendMessage(WM_KEYDOWN, event.wParam, event.lParam, nullptr);
      return;
    case kEventChar:
      if (GetKeyState(VK_TAB) < 0 && !wantTab_) {
        SendEvent(kEventTab);
        return;
      }
      // The whole character counts: the key character keeps only its low 16 bits.
      if (numberOnly_ && (event.wParam < L'0' || event.wParam > L'9')) return;
      TxSendMessage(WM_CHAR, event.wParam, event.lParam, nullptr);
      return;
    case kEventMouseMove:
      SendMouseMessage(WM_MOUSEMOVE, event);
      return;
    case kEventMouseButtonDown:
    case kEventPointerDown:
      SendMouseMessage(WM_LBUTTONDOWN, event);
      if (event.type == kEventPointerDown)
        OnScreenKeyboardManager::GetInstance().ShowKeyboard(true);
      return;
    case kEventMouseButtonUp:
    case kEventPointerUp:
      SendMouseMessage(WM_LBUTTONUP, event);
      return;
    case kEventMouseRightButtonDown:
      SendMouseMessage(WM_RBUTTONDOWN, event);
      return;
    case kEventMouseRightButtonUp:
      SendMouseMessage(WM_RBUTTONUP, event);
      return;
    case kEventMouseScrollWheel:
      if (KeyHeld(VK_CONTROL)) return;
      ScrollableBox::HandleMessage(event);
      return;
    case kEventSetCursor:
      OnSetCursor(event);
      return;
    case kEventImeStartComposition:
      PlaceComposition();
      composing_ = true;
      return;
    case kEventImeEndComposition:
      composing_ = false;
      return;
    default:
      ScrollableBox::HandleMessage(event);
      return;
  }
}

void RichEdit::PaintStateImage(IRenderContext* context) {
  if (style_ & kStyleReadOnly) return;
  if (!focused_ || !DrawImage(context, focusedImage_, L"", -1)) {
    ScrollableBox::PaintStateImage(context);
  }
  if (host_ == nullptr) return;
  LRESULT length = 0;
  GETTEXTLENGTHEX request{GTL_DEFAULT, 1200};
  TxSendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request), 0, &length);
  if (length != 0) return;
  const std::wstring prompt = GetPromptText();
  if (prompt.empty() || promptColor_.empty()) return;
  context->DrawText(host_->GetTextRect(), prompt, GlobalResources::GetTextColor(promptColor_),
                    fontId_, DT_NOCLIP, 255);
}

void RichEdit::SetStyleBit(int bit, bool set) { style_ = set ? (style_ | bit) : (style_ & ~bit); }

void RichEdit::SetScrollBarAttribute(bool vertical, const std::wstring& value) {
  const int bar = vertical ? kStyleVScrollBar : kStyleHScrollBar;
  const int other = vertical ? kStyleHScrollBar : kStyleVScrollBar;
  const bool on = IsTrueAttribute(value);
  SetStyleBit(bar, on);
  if (on) {
    SetStyleBit(kStyleNumber, true);
  } else if (!(style_ & other)) {
    SetStyleBit(kStyleNumber, false);
  }
  if (vertical) {
    EnableScrollBar(on, GetHorizontalScrollBar() != nullptr);
  } else {
    EnableScrollBar(GetVerticalScrollBar() != nullptr, on);
  }
}

void RichEdit::SetAlign(const std::wstring& value) {
  if (value.find(L"left") != std::wstring::npos) style_ &= ~(kStyleCenter | kStyleRight);
  if (value.find(L"hcenter") != std::wstring::npos) {
    style_ = (style_ | kStyleCenter) & ~kStyleRight;
  }
  if (value.find(L"right") != std::wstring::npos) style_ = (style_ | kStyleRight) & ~kStyleCenter;
  if (value.find(L"top") != std::wstring::npos) verticalAlign_ = 0;
  if (value.find(L"vcenter") != std::wstring::npos) verticalAlign_ = 1;
  if (value.find(L"bottom") != std::wstring::npos) verticalAlign_ = 2;
}

void RichEdit::SetTextPaddingAttribute(const std::wstring& value) {
  RECT padding = ReadAttributeRect(value);
  DpiScale::GetInstance().ScaleRect(padding);
  textPadding_ = padding;
  RelayoutOrRedraw();
}

void RichEdit::SetFontAttribute(const std::wstring& value) {
  fontId_ = value;
  if (host_ == nullptr) return;
  const FontEntry* font = GlobalResources::GetFont(value);
  if (font != nullptr) host_->SetFont(font->handle);
}

void RichEdit::SetRich(bool rich) {
  rich_ = rich;
  if (host_ != nullptr) host_->SetFlag(CTxtWinHost::kRichText, rich, TXTBIT_RICHTEXT);
}

bool RichEdit::FilterKeyDown(const EventArgs& event) {
  if (event.wParam == VK_RETURN && !KeyHeld(VK_SHIFT) && wantReturnMsg_ &&
      KeyHeld(VK_CONTROL) == returnMsgWantCtrl_) {
    SendEvent(kEventReturn);
    return false;
  }
  // Shift+Insert pastes as Ctrl+V does, so it takes the same filter.
  const bool paste = (event.wParam == 'V' && GetKeyState(VK_CONTROL) < 0) ||
                     (event.wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0);
  if (paste && numberOnly_) return FilterNumberPaste();
  return true;
}

bool RichEdit::FilterNumberPaste() {
  const HWND owner = window_ != nullptr ? window_->GetHWND() : nullptr;
  std::wstring original;
  if (!platform::ReadClipboardText(owner, &original)) return false;
  std::wstring digits;
  std::copy_if(original.begin(), original.end(), std::back_inserter(digits),
               [](wchar_t c) { return c >= L'0' && c <= L'9'; });
  if (digits.empty()) return false;
  platform::WriteClipboardText(owner, digits);
  // The paste runs inside this key's handling; the user's clipboard comes back after it.
  if (base::MessageLoop* loop = base::MessageLoop::CurrentLoop()) {
    loop->PostTask([owner, original] { platform::WriteClipboardText(owner, original); });
  }
  return true;
}

void RichEdit::SendMouseMessage(UINT msg, const EventArgs& event) {
  const SIZE offset = GetScrollOffset();
  TxSendMessage(msg, event.wParam,
                MAKELPARAM(event.mousePoint.x + offset.cx, event.mousePoint.y + offset.cy),
                nullptr);
}

void RichEdit::OnSetCursor(const EventArgs& event) {
  const SIZE offset = GetScrollOffset();
  const POINT point{event.mousePoint.x + offset.cx, event.mousePoint.y + offset.cy};
  if (host_ != nullptr) {
    const RECT text = host_->GetTextRect();
    if (PtInRect(&text, point)) {
      const bool inPlace = (host_->GetFlags() & CTxtWinHost::kInPlaceActive) != 0;
      host_->GetTextServices()->OnTxSetCursor(DVASPECT_CONTENT, -1, host_->TxGetDC(),
                                              inPlace ? nullptr : &text, point.x, point.y);
      return;
    }
  }
  SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
}

void RichEdit::PlaceComposition() {
  if (window_ == nullptr) return;
  const HWND hwnd = window_->GetHWND();
  const HIMC context = ImmGetContext(hwnd);
  if (context == nullptr) return;
  const SIZE offset = GetScrollOffset();
  COMPOSITIONFORM form{};
  form.dwStyle = CFS_POINT;
  form.ptCurrentPos =
      POINT{std::max<LONG>(1, caretPos_.x - offset.cx), std::max<LONG>(1, caretPos_.y - offset.cy)};
  ImmSetCompositionWindow(context, &form);
  ImmReleaseContext(hwnd, context);
}

void RichEdit::PaintCaret(IRenderContext* context) {
  const DWORD color =
      caretColor_.empty() ? kOpaqueBlack : GlobalResources::GetTextColor(caretColor_);
  context->DrawLine(RECT{caretPos_.x, caretPos_.y, caretPos_.x, caretPos_.y + caretSize_.cy},
                    caretSize_.cx, color);
}

LONG RichEdit::NaturalHeight(LONG width) {
  const SIZEL extent{-1, -1};
  LONG height = 0;
  host_->GetTextServices()->TxGetNaturalSize(DVASPECT_CONTENT, host_->TxGetDC(), TXTNS_FITTOCONTENT,
                                             &extent, &width, &height);
  return height;
}

RECT RichEdit::ContentArea(RECT rect) const {
  const RECT padding = GetLayout()->GetPadding();
  RECT content{rect.left + padding.left, rect.top + padding.top, rect.right - padding.right,
               rect.bottom - padding.bottom};
  if (ScrollBar* bar = GetVerticalScrollBar(); bar != nullptr && bar->GetScrollRange() > 0) {
    content.right -= bar->GetFixedWidth();
  }
  if (ScrollBar* bar = GetHorizontalScrollBar(); bar != nullptr && bar->GetScrollRange() > 0) {
    content.bottom -= bar->GetFixedHeight();
  }
  return content;
}

}  // namespace ui
