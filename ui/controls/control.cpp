#include "ui/controls/control.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>

#include "base/path_util.h"
#include "base/string_util.h"
#include "platform/win_time.h"
#include "platform/win_window.h"
#include "ui/controls/box.h"
#include "ui/render/attribute_numbers.h"
#include "ui/render/attribute_text.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/global_resources.h"
#include "ui/window/window.h"

namespace ui {

namespace {

// Style classes may name classes themselves; a class that reaches itself ends here.
constexpr int kMaxClassDepth = 16;

int Scale(int value) { return DpiScale::GetInstance().ScaleInt(value); }

RECT ScaleInsets(RECT insets) {
  return RECT{Scale(insets.left), Scale(insets.top), Scale(insets.right), Scale(insets.bottom)};
}

bool IsRelativePath(const std::wstring& path) {
  return std::filesystem::path(base::NativePath(path)).is_relative();
}

// "stretch", "auto" or a number, for the size attributes.
int ReadSize(const std::wstring& value) {
  if (value == L"stretch") return kSizeStretch;
  if (value == L"auto") return kSizeAuto;
  return ReadAttributeInt(value);
}

// A maximum size: the keywords as they are, a number DPI-scaled whatever its sign.
int ReadMaxSize(const std::wstring& value) {
  if (value == L"stretch" || value == L"auto") return ReadSize(value);
  return Scale(ReadAttributeInt(value));
}

POINT ReadPoint(const std::wstring& value) {
  LONG numbers[2];
  ReadAttributeNumbers(value, numbers, 2);
  return POINT{numbers[0], numbers[1]};
}

// The index of a keyword in a list, or -1.
int KeywordIndex(const std::wstring& value, std::initializer_list<const wchar_t*> keywords) {
  int index = 0;
  for (const wchar_t* keyword : keywords) {
    if (value == keyword) return index;
    ++index;
  }
  return -1;
}

using AttributeSetter = void (*)(Control& control, const std::wstring& value);

// The image attributes: type and state of each.
struct StateImageAttribute {
  StateImageType type;
  ControlState state;
};

const std::map<std::wstring, StateImageAttribute>& StateImageAttributes() {
  static const std::map<std::wstring, StateImageAttribute> attributes = {
      {L"normalimage", {kStateImageBk, kControlStateNormal}},
      {L"hotimage", {kStateImageBk, kControlStateHot}},
      {L"pushedimage", {kStateImageBk, kControlStatePushed}},
      {L"disabledimage", {kStateImageBk, kControlStateDisabled}},
      {L"forenormalimage", {kStateImageFore, kControlStateNormal}},
      {L"forehotimage", {kStateImageFore, kControlStateHot}},
      {L"forepushedimage", {kStateImageFore, kControlStatePushed}},
      {L"foredisabledimage", {kStateImageFore, kControlStateDisabled}},
  };
  return attributes;
}

const std::map<std::wstring, ControlState>& StateColorAttributes() {
  static const std::map<std::wstring, ControlState> attributes = {
      {L"normalcolor", kControlStateNormal},
      {L"hotcolor", kControlStateHot},
      {L"pushedcolor", kControlStatePushed},
      {L"disabledcolor", kControlStateDisabled},
  };
  return attributes;
}

}  // namespace

Control::Control() {
  stateColors_.owner = this;
  stateImages_.SetControl(this);
}

Control::~Control() {
  if (window_ != nullptr) window_->ForgetControl(this);
}

SIZE Control::MeasureSize(SIZE available) {
  if (fixedWidth_ != kSizeAuto && fixedHeight_ != kSizeAuto) {
    return SIZE{fixedWidth_, fixedHeight_};
  }
  if (!needEstimate_) return estimatedSize_;
  SIZE size{fixedWidth_, fixedHeight_};
  if (Image* image = GetSizingImage()) {
    const RECT& dest = image->attribute.dest;
    if (dest.left != -1 && dest.top != -1 && dest.right != -1 && dest.bottom != -1) {
      // A fully given destination fixes the size; the control stops being auto-sized.
      SetFixedWidth(dest.right - dest.left, true, true);
      SetFixedHeight(dest.bottom - dest.top, true);
      return SIZE{fixedWidth_, fixedHeight_};
    }
    GetImage(*image);
    if (image->cache) {
      if (fixedWidth_ == kSizeAuto) size.cx = Scale(image->cache->width);
      if (fixedHeight_ == kSizeAuto) size.cy = Scale(image->cache->height);
    }
  }
  needEstimate_ = false;
  const SIZE text = MeasureText(available);
  if (fixedWidth_ == kSizeAuto) size.cx = std::max(size.cx, text.cx);
  if (fixedHeight_ == kSizeAuto) size.cy = std::max(size.cy, text.cy);
  estimatedSize_ = size;
  return size;
}

RECT Control::GetPos(bool raw) const {
  RECT rect = rect_;
  if (!raw && window_ != nullptr && window_->GetShadow().IsAttached()) {
    const RECT& inset = window_->GetShadow().GetShadowCorner();
    OffsetRect(&rect, -inset.left, -inset.top);
  }
  return rect;
}

void Control::SetPos(RECT rect) {
  if (rect.right < rect.left) rect.right = rect.left;
  if (rect.bottom < rect.top) rect.bottom = rect.top;
  if (EqualRect(&rect, &rect_)) {
    needArrange_ = false;
    return;
  }
  const RECT old = IsRectEmpty(&rect_) ? rect : rect_;
  rect_ = rect;
  if (window_ == nullptr) return;
  if (!resizeGuard_) {
    resizeGuard_ = true;
    const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
    SendEvent(kEventResize, 0, 0, 0, window_->GetLastMousePos());
    if (alive.expired()) return;
    resizeGuard_ = false;
  }
  needArrange_ = false;
  // Only the part that every ancestor shows needs repainting.
  RECT dirty{};
  UnionRect(&dirty, &old, &rect_);
  const SIZE offset = GetScrollOffset();
  OffsetRect(&dirty, -offset.cx, -offset.cy);
  for (PlaceHolder* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->GetParent()) {
    const RECT shown = ancestor->GetPos(true);
    if (!IntersectRect(&dirty, &dirty, &shown)) return;
  }
  InvalidateInWindow(dirty);
}

void Control::SetFocus() {
  if (noFocus_ || window_ == nullptr) return;
  window_->SetFocusControl(this);
}

bool Control::IsFocused() const { return focused_; }

bool Control::IsTabStop() const { return true; }

bool Control::IsMouseFocused() const { return mouseFocused_; }

void Control::SetMouseFocused(bool focused) { mouseFocused_ = focused; }

bool Control::IsActivatable() const { return IsVisible() && IsEnabled(); }

void Control::Activate() {}

void Control::Deactivate() {}

bool Control::IsPointIn(POINT point) const {
  const SIZE offset = GetScrollOffset();
  const POINT moved{point.x + offset.cx, point.y + offset.cy};
  return PtInRect(&rect_, moved) != FALSE;
}

void Control::SendEvent(int type, WPARAM wParam, LPARAM lParam, uint16_t keyChar, POINT mousePoint,
                        float pressure) {
  EventArgs event;
  event.type = type;
  event.sender = this;
  event.timeStamp = GetTickCount();
  event.mousePoint = mousePoint;
  event.keyChar = keyChar;
  event.wParam = wParam;
  event.lParam = lParam;
  event.pressure = pressure;
  DispatchEvent(event);
}

void Control::DispatchEvent(EventArgs& event) {
  if (event.type <= kEventFocusLost || event.sender != this) {
    HandleMessage(event);
    return;
  }
  bool proceed = true;
  // A handler may destroy this control; nothing of it is touched afterwards.
  if (InvokeOwnHandlers(event, proceed) && proceed) HandleMessage(event);
}

bool Control::InvokeOwnHandlers(EventArgs& event, bool& proceed) {
  if (!InvokeHandlerList(codeEvents_, event.type, event, proceed) ||
      !InvokeHandlerList(codeEvents_, kEventAll, event, proceed)) {
    return false;
  }
  if (proceed && !InvokeHandlerList(skinEvents_, event.type, event, proceed)) return false;
  return InvokeHandlerList(skinEvents_, kEventAll, event, proceed);
}

bool Control::InvokeHandlerList(EventHandlerMap& handlers, int type, EventArgs& event,
                                bool& proceed) {
  const auto found = handlers.find(type);
  if (found == handlers.end()) return true;
  const std::weak_ptr<base::WeakFlag> flag = GetWeakFlag();
  proceed = InvokeEventHandlers(found->second, event, [&flag] { return !flag.expired(); });
  return !flag.expired();
}

void Control::HandleMessage(EventArgs& event) {
  const bool mouseEvent = IsMouseEvent(event.type);
  if (!mouseEnabled_ && mouseEvent) {
    PassOn(event);
    return;
  }
  switch (event.type) {
    case kEventSetCursor:
      if (cursorType_ >= kCursorArrow && cursorType_ <= kCursorIbeam) {
        SetCursorOfType();
      } else {
        PassOn(event);
      }
      return;
    case kEventFocusGained:
    case kEventFocusLost:
      if (enabled_) {
        const bool gained = event.type == kEventFocusGained;
        hotAlpha_ = gained ? 255 : 0;
        state_ = gained ? kControlStateHot : kControlStateNormal;
        Invalidate();
        focused_ = gained;
        Invalidate();
      }
      return;
    case kEventContextMenuRequest:
      if (enabled_ && contextMenuUsed_) {
        SendEvent(kEventMouseMenu, event.wParam, event.lParam, 0, LastMousePosOfWindow());
      } else {
        PassOn(event);
      }
      return;
    case kEventMouseEnter:
      if (event.sender != this && window_ != nullptr && !HoldsHoverControl()) return;
      MouseEnter(event);
      PassOn(event);
      return;
    case kEventMouseLeave:
      if (event.sender != this && window_ != nullptr && HoldsHoverControl()) return;
      MouseLeave(event);
      PassOn(event);
      return;
    case kEventMouseButtonDown:
    case kEventInternalDoubleClick:
      ButtonDown(event);
      return;
    case kEventMouseButtonUp:
      ButtonUp(event);
      return;
    case kEventPointerDown:
    case kEventPointerUp:
      if (!receivePointer_) {
        PassOn(event);
      } else if (event.type == kEventPointerDown) {
        ButtonDown(event);
      } else {
        ButtonUp(event);
      }
      return;
    default:
      PassOn(event);
  }
}

bool Control::MouseEnter(EventArgs& /*event*/) {
  if (!enabled_ || state_ != kControlStateNormal) return false;
  state_ = kControlStateHot;
  if (HasHotState()) {
    if (AnimationPlayer* hotFade = animations_.GetPlayer(kAnimationHot)) hotFade->Continue();
    Invalidate();
  }
  return true;
}

bool Control::MouseLeave(EventArgs& /*event*/) {
  if (!enabled_ || state_ != kControlStateHot) return false;
  state_ = kControlStateNormal;
  if (HasHotState()) {
    if (AnimationPlayer* hotFade = animations_.GetPlayer(kAnimationHot)) hotFade->Reverse();
    Invalidate();
  }
  return true;
}

bool Control::ButtonDown(EventArgs& /*event*/) {
  if (!enabled_) return false;
  state_ = kControlStatePushed;
  mouseFocused_ = true;
  Invalidate();
  return true;
}

bool Control::ButtonUp(EventArgs& event) {
  if (!mouseFocused_) return false;
  mouseFocused_ = false;
  if (AnimationPlayer* hotFade = animations_.GetPlayer(kAnimationHot)) hotFade->Stop();
  Invalidate();
  if (!IsPointIn(event.mousePoint)) {
    state_ = kControlStateNormal;
    hotAlpha_ = 0;
    return false;
  }
  const bool pointer = event.type == kEventPointerUp;
  state_ = pointer ? kControlStateNormal : kControlStateHot;
  hotAlpha_ = pointer ? 0 : 255;
  Activate();
  return true;
}

bool Control::HasHotState() {
  if (!GetStateColor(kControlStateHot).empty()) return true;
  for (auto& [type, stateImage] : stateImages_.stateImages) {
    const auto hot = stateImage.images.find(kControlStateHot);
    if (hot != stateImage.images.end() && !hot->second.attribute.text.empty()) return true;
  }
  return false;
}

POINT Control::LastMousePosOfWindow() const {
  return window_ != nullptr ? window_->GetLastMousePos() : POINT{0, 0};
}

void Control::PassOn(EventArgs& event) {
  if (parent_ != nullptr) parent_->DispatchEvent(event);
}

void Control::SetCursorOfType() {
  LPCWSTR cursor = IDC_ARROW;
  if (cursorType_ == kCursorHand && enabled_) cursor = IDC_HAND;
  if (cursorType_ == kCursorIbeam) cursor = IDC_IBEAM;
  SetCursor(LoadCursorW(nullptr, cursor));
}

bool Control::HoldsHoverControl() const {
  for (const PlaceHolder* node = window_->GetHoverControl(); node != nullptr;
       node = node->GetParent()) {
    if (node == this) return true;
  }
  return false;
}

Image* Control::GetSizingImage() {
  if (!bkImage_.attribute.file.empty()) return &bkImage_;
  return stateImages_.GetSizingImage(kStateImageBk);
}

int Control::GetCursorType() const { return cursorType_; }

std::wstring Control::GetToolTipText() const {
  if (tooltipText_.empty() && !tooltipTextId_.empty()) {
    return LangStringTable::GetInstance().GetText(tooltipTextId_);
  }
  return tooltipText_;
}

std::string Control::GetUTF8ToolTipText() const {
  std::string text;
  StringUtil::WideToUtf8(GetToolTipText().c_str(), text);
  return text;
}

void Control::SetToolTipText(const std::wstring& text) {
  std::wstring stored = text;
  StringUtil::ReplaceAll(L"<n>", L"\r\n", stored);
  tooltipText_ = stored;
  Invalidate();
}

void Control::SetUTF8ToolTipText(const std::string& text) {
  std::wstring wide;
  StringUtil::Utf8ToWide(text.c_str(), wide);
  if (wide.empty()) {
    tooltipText_.clear();
    Invalidate();
    return;
  }
  if (wide == tooltipText_) return;
  SetToolTipText(wide);
}

void Control::SetToolTipTextId(const std::wstring& id) {
  if (id == tooltipTextId_) return;
  tooltipTextId_ = id;
  Invalidate();
}

void Control::SetUTF8ToolTipTextId(const std::string& id) {
  std::wstring wide;
  StringUtil::Utf8ToWide(id.c_str(), wide);
  SetToolTipTextId(wide);
}

void Control::SetToolTipWidth(int width) { tooltipWidth_ = Scale(width); }

int Control::GetToolTipWidth() const { return tooltipWidth_; }

bool Control::IsContextMenuUsed() const { return contextMenuUsed_; }

void Control::SetContextMenuUsed(bool used) { contextMenuUsed_ = used; }

std::wstring Control::GetDataID() const { return dataId_; }

std::string Control::GetUTF8DataID() const {
  std::string id;
  StringUtil::WideToUtf8(dataId_.c_str(), id);
  return id;
}

void Control::SetDataID(const std::wstring& id) { dataId_ = id; }

void Control::SetUTF8DataID(const std::string& id) { StringUtil::Utf8ToWide(id.c_str(), dataId_); }

UserDataBase* Control::GetUserData() const { return userData_.get(); }

void Control::SetUserData(UserDataBase* data) { userData_.reset(data); }

void Control::SetVisibleAnimated(bool visible) {
  if (visible) {
    animations_.PlayShow();
  } else {
    animations_.PlayHide();
  }
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  if (StoreVisible(visible)) RelayoutAncestors();
  if (!IsVisible()) StopAnimatedBackground(-1);
}

bool Control::StoreVisible(bool visible) {
  const bool wasVisible = IsVisible();
  visible_ = visible;
  focused_ = false;
  if (!visible && window_ != nullptr && window_->GetFocusControl() == this) {
    window_->SetFocusControl(nullptr);
  }
  return IsVisible() != wasVisible;
}

void Control::SetInheritedVisible(bool visible) {
  inheritedVisible_ = visible;
  if (!visible && window_ != nullptr && window_->GetFocusControl() == this) {
    window_->SetFocusControl(nullptr);
  }
  if (!IsVisible()) StopAnimatedBackground(-1);
}

bool Control::IsEnabled() const { return enabled_; }

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    state_ = kControlStateNormal;
    hotAlpha_ = 0;
  } else {
    state_ = kControlStateDisabled;
  }
  Invalidate();
}

bool Control::IsMouseEnabled() const { return mouseEnabled_; }

void Control::SetMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

bool Control::IsKeyboardEnabled() const { return keyboardEnabled_; }

void Control::SetKeyboardEnabled(bool enabled) { keyboardEnabled_ = enabled; }

Control* Control::FindControl(FindControlProc visitor, LPVOID data, UINT flags, POINT /*offset*/) {
  if ((flags & kFindVisible) != 0 && !IsVisible()) return nullptr;
  if ((flags & kFindEnabled) != 0 && !IsEnabled()) return nullptr;
  if ((flags & kFindHitTest) != 0 &&
      (!IsMouseEnabled() || !PtInRect(&rect_, *static_cast<const POINT*>(data)))) {
    return nullptr;
  }
  return visitor(this, data);
}

RECT Control::GetMargin() const { return margin_; }

void Control::SetMargin(RECT margin, bool scale) {
  if (scale) margin = ScaleInsets(margin);
  if (EqualRect(&margin, &margin_)) return;
  margin_ = margin;
  RelayoutAncestors();
}

SIZE Control::MeasureText(SIZE /*available*/) { return SIZE{0, 0}; }

void Control::SetAttribute(const std::wstring& name, const std::wstring& value) {
  using Setters = std::map<std::wstring, AttributeSetter>;
  static const Setters setters = {
      {L"class", [](Control& c, const std::wstring& v) { c.SetClass(v); }},
      {L"halign",
       [](Control& c, const std::wstring& v) {
         const int align = KeywordIndex(v, {L"left", L"center", L"right"});
         if (align >= 0) c.horAlign_ = align;
       }},
      {L"valign",
       [](Control& c, const std::wstring& v) {
         const int align = KeywordIndex(v, {L"top", L"center", L"bottom"});
         if (align >= 0) c.verAlign_ = align;
       }},
      {L"margin",
       [](Control& c, const std::wstring& v) { c.SetMargin(ReadAttributeRect(v), true); }},
      {L"bkcolor", [](Control& c, const std::wstring& v) { c.SetBkColorAttribute(v); }},
      {L"bkcolor1", [](Control& c, const std::wstring& v) { c.SetBkColorAttribute(v); }},
      {L"bordersize", [](Control& c, const std::wstring& v) { c.SetBorderSizeAttribute(v); }},
      {L"borderround",
       [](Control& c, const std::wstring& v) {
         const POINT round = ReadPoint(v);
         c.SetBorderRound(SIZE{round.x, round.y});
       }},
      {L"width",
       [](Control& c, const std::wstring& v) { c.SetFixedWidth(ReadSize(v), true, true); }},
      {L"height", [](Control& c, const std::wstring& v) { c.SetFixedHeight(ReadSize(v), true); }},
      {L"maxwidth",
       [](Control& c, const std::wstring& v) { c.SetSizeLimit(c.maxWidth_, ReadMaxSize(v)); }},
      {L"maxheight",
       [](Control& c, const std::wstring& v) { c.SetSizeLimit(c.maxHeight_, ReadMaxSize(v)); }},
      {L"minwidth",
       [](Control& c, const std::wstring& v) {
         const int width = Scale(ReadAttributeInt(v));
         if (width >= 0) c.SetSizeLimit(c.minWidth_, width);
       }},
      {L"minheight",
       [](Control& c, const std::wstring& v) {
         const int height = Scale(ReadAttributeInt(v));
         if (height >= 0) c.SetSizeLimit(c.minHeight_, height);
       }},
      {L"state", [](Control& c, const std::wstring& v) { c.SetStateAttribute(v); }},
      {L"cursortype",
       [](Control& c, const std::wstring& v) {
         const int type = KeywordIndex(v, {L"arrow", L"hand", L"ibeam"});
         if (type >= 0) c.cursorType_ = type;
       }},
      {L"renderoffset",
       [](Control& c, const std::wstring& v) {
         const POINT offset = ReadPoint(v);
         c.renderOffset_ = POINT{Scale(offset.x), Scale(offset.y)};
         c.Invalidate();
       }},
      {L"bordercolor", [](Control& c, const std::wstring& v) { c.SetBorderColor(v); }},
      {L"leftbordersize",
       [](Control& c, const std::wstring& v) { c.SetSideBorder(c.sideBorderSizes_.left, v); }},
      {L"topbordersize",
       [](Control& c, const std::wstring& v) { c.SetSideBorder(c.sideBorderSizes_.top, v); }},
      {L"rightbordersize",
       [](Control& c, const std::wstring& v) { c.SetSideBorder(c.sideBorderSizes_.right, v); }},
      {L"bottombordersize",
       [](Control& c, const std::wstring& v) { c.SetSideBorder(c.sideBorderSizes_.bottom, v); }},
      {L"bkimage", [](Control& c, const std::wstring& v) { c.SetBkImage(v); }},
      {L"bkimageadaptlanguage",
       [](Control& c, const std::wstring& v) { c.adaptImageToLanguage_ = IsTrueAttribute(v); }},
      {L"name", [](Control& c, const std::wstring& v) { c.SetName(v); }},
      {L"tooltiptext", [](Control& c, const std::wstring& v) { c.SetToolTipText(v); }},
      {L"tooltiptextid", [](Control& c, const std::wstring& v) { c.SetToolTipTextId(v); }},
      {L"dataid", [](Control& c, const std::wstring& v) { c.SetDataID(v); }},
      {L"enabled", [](Control& c, const std::wstring& v) { c.SetEnabled(IsTrueAttribute(v)); }},
      {L"mouse", [](Control& c, const std::wstring& v) { c.SetMouseEnabled(IsTrueAttribute(v)); }},
      {L"keyboard",
       [](Control& c, const std::wstring& v) { c.SetKeyboardEnabled(IsTrueAttribute(v)); }},
      {L"visible", [](Control& c, const std::wstring& v) { c.SetVisible(IsTrueAttribute(v)); }},
      {L"fadevisible",
       [](Control& c, const std::wstring& v) { c.SetVisibleAnimated(IsTrueAttribute(v)); }},
      {L"float",
       [](Control& c, const std::wstring& v) {
         if (IsTrueAttribute(v) == c.float_) return;
         c.float_ = IsTrueAttribute(v);
         c.RelayoutAncestors();
       }},
      {L"menu",
       [](Control& c, const std::wstring& v) { c.SetContextMenuUsed(IsTrueAttribute(v)); }},
      {L"cache", [](Control& c, const std::wstring& v) { c.useCache_ = IsTrueAttribute(v); }},
      {L"nofocus", [](Control& c, const std::wstring&) { c.noFocus_ = true; }},
      {L"alpha", [](Control& c, const std::wstring& v) { c.SetAlpha(ReadAttributeInt(v)); }},
      {L"receivepointer",
       [](Control& c, const std::wstring& v) { c.receivePointer_ = IsTrueAttribute(v); }},
      {L"channel", [](Control& c, const std::wstring& v) { c.SetChannel(v); }},
      {L"fadealpha",
       [](Control& c, const std::wstring& v) { c.animations_.SetFadeAlpha(IsTrueAttribute(v)); }},
      {L"fadehot",
       [](Control& c, const std::wstring& v) { c.animations_.SetHoverFade(IsTrueAttribute(v)); }},
      {L"fadewidth",
       [](Control& c, const std::wstring& v) { c.animations_.SetFadeWidth(IsTrueAttribute(v)); }},
      {L"fadeheight",
       [](Control& c, const std::wstring& v) { c.animations_.SetFadeHeight(IsTrueAttribute(v)); }},
      {L"fadeinoutxfromleft",
       [](Control& c,
          const std::wstring& v) { c.animations_.SetSlideX(IsTrueAttribute(v), false); }},
      {L"fadeinoutxfromright",
       [](Control& c,
          const std::wstring& v) { c.animations_.SetSlideX(IsTrueAttribute(v), true); }},
      {L"fadeinoutyfromtop",
       [](Control& c,
          const std::wstring& v) { c.animations_.SetSlideY(IsTrueAttribute(v), false); }},
      {L"fadeinoutyfrombottom",
       [](Control& c,
          const std::wstring& v) { c.animations_.SetSlideY(IsTrueAttribute(v), true); }},
  };
  if (const auto setter = setters.find(name); setter != setters.end()) {
    setter->second(*this, value);
  } else if (const auto color = StateColorAttributes().find(name);
             color != StateColorAttributes().end()) {
    SetStateColor(color->second, value);
  } else if (const auto image = StateImageAttributes().find(name);
             image != StateImageAttributes().end()) {
    if (image->second.state == kControlStateHot) animations_.SetHoverFade(true);
    stateImages_.SetImage(image->second.type, image->second.state, value);
    if (image->second.type == kStateImageBk) {
      RelayoutOrRedraw();
    } else {
      Invalidate();
    }
  }
}

void Control::SetBkColorAttribute(const std::wstring& value) {
  SetBkColor(SkipLeadingBlanks(value));
}

void Control::SetBorderSizeAttribute(const std::wstring& value) {
  if (value.find(L',') != std::wstring::npos) {
    SetSideBorderSizes(ScaleInsets(ReadAttributeRect(value)));
    return;
  }
  SetBorderSize(Scale(ReadAttributeInt(value)));
  SetSideBorderSizes(RECT{0, 0, 0, 0});
}

void Control::SetStateAttribute(const std::wstring& value) {
  const int state = KeywordIndex(value, {L"normal", L"hot", L"pushed", L"disabled"});
  if (state < 0) return;
  if (state == kControlStateNormal) hotAlpha_ = 0;
  if (state == kControlStateHot) hotAlpha_ = 255;
  SetState(static_cast<ControlState>(state));
}

void Control::SetSideBorder(LONG& side, const std::wstring& value) {
  side = Scale(ReadAttributeInt(value));
  Invalidate();
}

void Control::SetSizeLimit(int32_t& limit, int32_t value) {
  if (value == limit) return;
  limit = value;
  if (float_) {
    Relayout();
  } else {
    RelayoutAncestors();
  }
}

void Control::SetBkImage(const std::wstring& text) {
  StopAnimatedBackground(-1);
  bkImage_.SetImageText(text);
  bkAutoPlay_ = bkImage_.attribute.playCount != 0;
  RelayoutOrRedraw();
}

void Control::SetStateColor(ControlState state, const std::wstring& name) {
  std::wstring& stored = stateColors_.colors[state];
  if (stored == name) return;
  if (state == kControlStateHot) animations_.SetHoverFade(true);
  stored = name;
  Invalidate();
}

std::wstring Control::GetStateColor(ControlState state) const {
  const auto found = stateColors_.colors.find(state);
  return found == stateColors_.colors.end() ? std::wstring() : found->second;
}

void Control::SetBorderRound(SIZE size) {
  borderRound_ = SIZE{Scale(size.cx), Scale(size.cy)};
  Invalidate();
}

void Control::SetChannel(const std::wstring& channels) {
  channels_ = channels;
  bool listed = false;
  for (const std::wstring& channel : StringUtil::Split(channels, L" ")) {
    if (channel == GlobalResources::GetChannelCode()) listed = true;
  }
  if (!listed) SetVisibleAnimated(false);
  Invalidate();
}

void Control::SetClass(const std::wstring& classes) {
  if (classDepth_ >= kMaxClassDepth) return;
  ++classDepth_;
  for (const std::wstring& name : StringUtil::Split(classes, L" ")) {
    std::wstring attributes = GlobalResources::GetClass(name);
    if (attributes.empty() && window_ != nullptr) attributes = window_->GetClassAttributes(name);
    if (!attributes.empty()) ApplyAttributeList(attributes);
  }
  --classDepth_;
}

void Control::ApplyAttributeList(const std::wstring& list) {
  size_t at = 0;
  while (at < list.size()) {
    const size_t equals = list.find(L'=', at);
    if (equals == std::wstring::npos || equals + 1 >= list.size()) return;
    const wchar_t quote = list[equals + 1];
    if (quote != L'"' && quote != L'\'') return;
    const size_t close = list.find(quote, equals + 2);
    if (close == std::wstring::npos) return;
    SetAttribute(list.substr(at, equals - at), list.substr(equals + 2, close - equals - 2));
    // Pairs are separated by exactly one blank; further blanks start the next name.
    if (close + 2 >= list.size() || list[close + 1] != L' ') return;
    at = close + 2;
  }
}

void Control::GetImage(Image& image) const {
  if (image.cache) return;
  std::wstring path = ImagePath(image.attribute.file);
  if (adaptImageToLanguage_) path = AdaptToLanguage(path);
  image.cache = GlobalResources::GetImage(path);
}

std::wstring Control::ImagePath(const std::wstring& file) const {
  std::wstring path = file;
  if (IsRelativePath(path)) {
    const std::wstring skinFolder = window_ != nullptr ? window_->GetResourcePath() : L"";
    path = GlobalResources::GetResourcePath() + skinFolder + path;
  }
  return StringUtil::NormalizeFilePath(path);
}

std::wstring Control::AdaptToLanguage(const std::wstring& path) const {
  std::wstring language = GlobalResources::GetImageLanguage();
  if (language.empty()) language = GlobalResources::GetLanguage();
  const size_t dot = path.rfind(L'.');
  if (language.empty() || dot == std::wstring::npos) return path;
  const std::wstring candidate =
      path.substr(0, dot) + L"_" + language + L"." + path.substr(dot + 1);
  const bool exists =
      GlobalResources::IsResourceZipOpen()
          ? GlobalResources::FindResourceZipEntry(GlobalResources::GetZipEntryPath(candidate))
          : base::FileExists(candidate);
  return exists ? candidate : path;
}

void Control::SetAlpha(int alpha) {
  alpha_ = alpha;
  Invalidate();
}

void Control::SetHotAlpha(int alpha) {
  hotAlpha_ = alpha;
  Invalidate();
}

void Control::SetRenderOffsetX(int x) {
  renderOffset_.x = x;
  Invalidate();
}

void Control::SetRenderOffsetY(int y) {
  renderOffset_.y = y;
  Invalidate();
}

void Control::SetState(ControlState state) {
  state_ = state;
  Invalidate();
}

void Control::SetBkColor(const std::wstring& color) {
  if (color == bkColor_) return;
  bkColor_ = color;
  Invalidate();
}

void Control::SetBorderColor(const std::wstring& color) {
  if (color == borderColor_) return;
  borderColor_ = color;
  Invalidate();
}

void Control::SetBorderSize(int size) {
  if (size == borderSize_) return;
  borderSize_ = size;
  Invalidate();
}

void Control::SetSideBorderSizes(RECT sizes) {
  sideBorderSizes_ = sizes;
  Invalidate();
}

void Control::RelayoutOrRedraw() {
  if (IsAutoSized()) {
    RelayoutAncestors();
  } else {
    Invalidate();
  }
}

bool Control::IsAnimatedBk() const {
  return bkImage_.cache != nullptr && bkImage_.cache->frames.size() > 1;
}

}  // namespace ui
