#include "ui/controls/scroll_bar.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/win_window.h"
#include "ui/controls/scrollable_box.h"
#include "ui/render/attribute_numbers.h"
#include "ui/render/attribute_text.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/timer_manager.h"
#include "ui/window/window.h"

namespace ui {

namespace {

constexpr int kDefaultThickness = 16;
constexpr uint32_t kRepeatPeriodMs = 50;
// A held button or track press repeats from this tick of the repeat timer on.
constexpr int kFirstRepeatTick = 6;

bool Contains(const RECT& rect, POINT point) { return PtInRect(&rect, point) != FALSE; }

int64_t Clamp(int64_t value, int64_t range) { return std::clamp<int64_t>(value, 0, range); }

// The image attributes: which part and which state each one sets.
struct PartImageAttribute {
  void (ScrollBar::*setter)(ControlState, const std::wstring&);
  ControlState state;
};

const std::map<std::wstring, PartImageAttribute>& PartImageAttributes() {
  static const std::map<std::wstring, PartImageAttribute> attributes = [] {
    std::map<std::wstring, PartImageAttribute> table;
    const std::pair<const wchar_t*, void (ScrollBar::*)(ControlState, const std::wstring&)>
        parts[] = {{L"button1", &ScrollBar::SetButton1StateImage},
                   {L"button2", &ScrollBar::SetButton2StateImage},
                   {L"thumb", &ScrollBar::SetThumbStateImage},
                   {L"rail", &ScrollBar::SetRailStateImage},
                   {L"bk", &ScrollBar::SetBkStateImage}};
    const std::pair<const wchar_t*, ControlState> states[] = {
        {L"normalimage", kControlStateNormal},
        {L"hotimage", kControlStateHot},
        {L"pushedimage", kControlStatePushed},
        {L"disabledimage", kControlStateDisabled}};
    for (const auto& [part, setter] : parts) {
      for (const auto& [suffix, state] : states) {
        table[std::wstring(part) + suffix] = PartImageAttribute{setter, state};
      }
    }
    return table;
  }();
  return attributes;
}

}  // namespace

ScrollBar::ScrollBar() {
  fixedWidth_ = kDefaultThickness;
  fixedHeight_ = 0;
  float_ = true;
  releaseOnFocusLoss_ = true;
  bkImages_.owner = this;
  thumbImages_.owner = this;
}

ScrollBar::~ScrollBar() = default;

void ScrollBar::SetPos(RECT rect) {
  Control::SetPos(rect);
  LayoutParts();
}

int ScrollBar::Thickness() const { return horizontal_ ? fixedHeight_ : fixedWidth_; }

int ScrollBar::Length() const {
  return horizontal_ ? rect_.right - rect_.left : rect_.bottom - rect_.top;
}

int ScrollBar::Along(POINT point) const { return horizontal_ ? point.x : point.y; }

int ScrollBar::AlongLow(const RECT& rect) const { return horizontal_ ? rect.left : rect.top; }

RECT ScrollBar::PartRect(int low, int high, int thickness) const {
  if (horizontal_) return RECT{low, rect_.top, high, rect_.top + thickness};
  return RECT{rect_.left, low, rect_.left + thickness, high};
}

void ScrollBar::LayoutParts() {
  const int t = Thickness();
  const int length = Length();
  const int low = AlongLow(rect_);
  const int high = horizontal_ ? rect_.right : rect_.bottom;
  const int track = length - (showButton1_ ? t : 0) - (showButton2_ ? t : 0);
  if (track <= t) {
    // Too short for a thumb: the buttons share the length.
    const int button = std::min(t, length / 2);
    button1Rect_ = showButton1_ ? PartRect(low, low + button, t) : PartRect(low, low, t);
    button2Rect_ = showButton2_ ? PartRect(high - button, high, t) : PartRect(high, high, t);
    thumbRect_ = RECT{0, 0, 0, 0};
    return;
  }
  button1Rect_ = showButton1_ ? PartRect(low, low + t, t) : PartRect(low, low, t);
  button2Rect_ = showButton2_ ? PartRect(high - t, high, t) : PartRect(high, high, t);
  const int trackStart = horizontal_ ? button1Rect_.right : button1Rect_.bottom;
  const int trackEnd = AlongLow(button2Rect_);
  if (range_ <= 0) {
    thumbRect_ = PartRect(trackStart, trackEnd, t);
    return;
  }
  const int thumbLength = std::max(
      static_cast<int>(static_cast<int64_t>(track) * length / (length + range_)), thumbMinLength_);
  int start = trackStart + static_cast<int>((track - thumbLength) * position_ / range_);
  if (start + thumbLength > trackEnd) start = trackEnd - thumbLength;
  thumbRect_ = PartRect(start, start + thumbLength, t);
}

void ScrollBar::SetVisible(bool visible) {
  if (visible == visible_) return;
  // The bar's area is repainted without it; its ancestors keep their arrangement.
  if (!visible) Invalidate();
  if (StoreVisible(visible)) RelayoutSelf();
  if (!IsVisible()) StopAnimatedBackground(-1);
}

void ScrollBar::SetEnabled(bool enabled) {
  Control::SetEnabled(enabled);
  // A disabled bar takes no presses, so a hold or drag that was under way ends here.
  if (!enabled) repeatTimerFlag_.Revoke();
  const ControlState parts = enabled ? kControlStateNormal : kControlStateDisabled;
  button1State_ = parts;
  button2State_ = parts;
  thumbState_ = parts;
}

void ScrollBar::SetFocus() {
  if (owner_ != nullptr) {
    owner_->SetFocus();
    return;
  }
  Control::SetFocus();
}

bool ScrollBar::HasHotState() { return true; }

void ScrollBar::SetScrollRange(int64_t range) {
  if (range == range_) return;
  range_ = std::max<int64_t>(range, 0);
  position_ = std::min(position_, range_);
  if (range_ == 0) {
    SetVisible(false);
  } else if (!autoHide_ && !IsVisible()) {
    SetVisibleAnimated(true);
  }
  SetPos(rect_);
}

void ScrollBar::SetScrollPos(int64_t position) {
  position_ = Clamp(position, range_);
  SetPos(rect_);
}

void ScrollBar::SetHorizontal(bool horizontal) {
  if (horizontal == horizontal_) return;
  horizontal_ = horizontal;
  if (horizontal && fixedHeight_ == 0) {
    fixedHeight_ = kDefaultThickness;
    fixedWidth_ = 0;
  } else if (!horizontal && fixedWidth_ == 0) {
    fixedWidth_ = kDefaultThickness;
    fixedHeight_ = 0;
  }
  if (owner_ != nullptr) {
    owner_->Relayout();
  } else {
    RelayoutAncestors();
  }
}

void ScrollBar::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (const auto image = PartImageAttributes().find(name); image != PartImageAttributes().end()) {
    (this->*image->second.setter)(image->second.state, value);
  } else if (name == L"hor") {
    SetHorizontal(IsTrueAttribute(value));
  } else if (name == L"linesize") {
    lineSize_ = DpiScale::GetInstance().ScaleInt(ReadAttributeInt(value));
  } else if (name == L"thumbminlength") {
    thumbMinLength_ = DpiScale::GetInstance().ScaleInt(ReadAttributeInt(value));
  } else if (name == L"range") {
    SetScrollRange(ReadAttributeInt(value));
  } else if (name == L"value") {
    SetScrollPos(ReadAttributeInt(value));
  } else if (name == L"showbutton1") {
    showButton1_ = IsTrueAttribute(value);
    SetPos(rect_);
  } else if (name == L"showbutton2") {
    showButton2_ = IsTrueAttribute(value);
    SetPos(rect_);
  } else if (name == L"autohidescroll") {
    autoHide_ = IsTrueAttribute(value);
  } else {
    Control::SetAttribute(name, value);
  }
}

void ScrollBar::SetImage(StateImage& images, ControlState state, const std::wstring& text) {
  images.images[state].SetImageText(text);
  Invalidate();
}

void ScrollBar::SetButton1StateImage(ControlState state, const std::wstring& text) {
  SetImage(button1Images_, state, text);
}

void ScrollBar::SetButton2StateImage(ControlState state, const std::wstring& text) {
  SetImage(button2Images_, state, text);
}

void ScrollBar::SetThumbStateImage(ControlState state, const std::wstring& text) {
  SetImage(thumbImages_, state, text);
}

void ScrollBar::SetRailStateImage(ControlState state, const std::wstring& text) {
  SetImage(railImages_, state, text);
}

void ScrollBar::SetBkStateImage(ControlState state, const std::wstring& text) {
  SetImage(bkImages_, state, text);
}

void ScrollBar::ClearImageCaches() {
  Control::ClearImageCaches();
  for (StateImage* images :
       {&bkImages_, &button1Images_, &button2Images_, &thumbImages_, &railImages_}) {
    images->ClearCache();
  }
}

void ScrollBar::HandleMessage(EventArgs& event) {
  const bool mouseEvent = IsMouseEvent(event.type);
  if (!mouseEnabled_ && mouseEvent) {
    PassToOwner(event);
    return;
  }
  switch (event.type) {
    case kEventInternalDoubleClick:
    case kEventMouseButtonDown:
    case kEventPointerDown:
      if (enabled_) Press(event);
      return;
    case kEventMouseMove:
    case kEventPointerUpdate:
      if (mouseFocused_) Drag(event);
      return;
    case kEventMouseButtonUp:
    case kEventPointerUp:
      Release(event);
      return;
    case kEventContextMenuRequest:
    case kEventFocusGained:
    case kEventFocusLost:
      return;
    case kEventMouseEnter:
      MouseEnter(event);
      PassToOwner(event);
      return;
    case kEventMouseLeave:
      MouseLeave(event);
      PassToOwner(event);
      return;
    case kEventSetCursor:
      if (cursorType_ == kCursorHand || cursorType_ == kCursorArrow) {
        SetCursor(LoadCursorW(nullptr, cursorType_ == kCursorHand ? IDC_HAND : IDC_ARROW));
      } else {
        PassToOwner(event);
      }
      return;
    default:
      PassToOwner(event);
  }
}

void ScrollBar::PassToOwner(EventArgs& event) {
  if (owner_ != nullptr) owner_->DispatchEvent(event);
}

void ScrollBar::Press(EventArgs& event) {
  dragDelta_ = 0;
  repeatTicks_ = 0;
  repeatTimerFlag_.Revoke();
  TimerManager::GetInstance().AddTimer(
      repeatTimerFlag_.GetWeakFlag(), [this] { OnRepeatTimer(); }, kRepeatPeriodMs, -1);
  const POINT point = event.mousePoint;
  // A page step reports the owner's new position at once, and a handler of that report may
  // delete this bar.
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  if (Contains(button1Rect_, point)) {
    button1State_ = kControlStatePushed;
    StepLine(false);
  } else if (Contains(button2Rect_, point)) {
    button2State_ = kControlStatePushed;
    StepLine(true);
  } else if (Contains(thumbRect_, point)) {
    thumbState_ = kControlStatePushed;
    mouseFocused_ = true;
    dragStartPoint_ = point;
    dragStartPosition_ = position_;
  } else {
    PageTowards(point);
  }
  if (alive.expired()) return;
  Control::ButtonDown(event);
}

void ScrollBar::StepLine(bool forward) {
  if (owner_ == nullptr) {
    if (lineSize_ != 0) MoveBy(forward ? lineSize_ : -lineSize_);
  } else if (horizontal_) {
    forward ? owner_->LineRight(-1, true) : owner_->LineLeft(-1, true);
  } else {
    forward ? owner_->LineDown(-1, true) : owner_->LineUp(-1, true);
  }
}

void ScrollBar::PageTowards(POINT point) {
  const bool before = Along(point) < AlongLow(thumbRect_);
  if (owner_ == nullptr) {
    MoveBy(before ? -Length() : Length());
  } else if (horizontal_) {
    if (before) {
      owner_->PageLeft();
    } else {
      owner_->PageRight();
    }
  } else if (before) {
    owner_->PageUp();
  } else {
    owner_->PageDown();
  }
}

void ScrollBar::MoveBy(int64_t delta) {
  SetScrollPos(position_ + delta);
  Invalidate();
}

void ScrollBar::Drag(const EventArgs& event) {
  const int t = Thickness();
  const int divisor =
      Length() -
      (horizontal_ ? thumbRect_.right - thumbRect_.left : thumbRect_.bottom - thumbRect_.top) -
      (showButton1_ ? t : 0) - (showButton2_ ? t : 0);
  if (divisor == 0) return;
  dragDelta_ =
      static_cast<int64_t>(Along(event.mousePoint) - Along(dragStartPoint_)) * range_ / divisor;
}

void ScrollBar::OnRepeatTimer() {
  ++repeatTicks_;
  if (thumbState_ == kControlStatePushed) {
    const int64_t target = dragStartPosition_ + dragDelta_;
    if (owner_ != nullptr) {
      SIZE position = owner_->GetScrollPos();
      if (horizontal_) {
        position.cx = static_cast<LONG>(target);
      } else {
        position.cy = static_cast<LONG>(target);
      }
      owner_->SetScrollPos(position);
    } else if (Clamp(target, range_) != position_) {
      MoveBy(target - position_);
    }
    return;
  }
  if (repeatTicks_ < kFirstRepeatTick) return;
  if (button1State_ == kControlStatePushed) {
    StepLine(false);
  } else if (button2State_ == kControlStatePushed) {
    StepLine(true);
  } else if (window_ != nullptr) {
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(window_->GetHWND(), &cursor);
    if (!Contains(thumbRect_, cursor)) PageTowards(cursor);
  }
}

void ScrollBar::Release(EventArgs& event) {
  dragDelta_ = 0;
  repeatTicks_ = 0;
  repeatTimerFlag_.Revoke();
  // A thumb drag is told by the pushed thumb: the base press marks every press mouse-focused.
  if (thumbState_ == kControlStatePushed) {
    thumbState_ = IsPointIn(event.mousePoint) ? kControlStateHot : kControlStateNormal;
  } else if (button1State_ == kControlStatePushed) {
    button1State_ = kControlStateNormal;
    Invalidate();
  } else if (button2State_ == kControlStatePushed) {
    button2State_ = kControlStateNormal;
    Invalidate();
  }
  ButtonUp(event);
}

bool ScrollBar::ButtonUp(EventArgs& event) {
  if (mouseFocused_) {
    mouseFocused_ = false;
    Invalidate();
  }
  const bool inside = IsPointIn(event.mousePoint);
  if (inside) {
    state_ = kControlStateHot;
    hotAlpha_ = 255;
    Activate();
  } else {
    state_ = kControlStateNormal;
    hotAlpha_ = 0;
  }
  if (owner_ != nullptr && autoHide_ && !owner_->IsPointIn(event.mousePoint)) {
    SetVisibleAnimated(false);
  }
  return inside;
}

bool ScrollBar::MouseEnter(EventArgs& event) {
  if (!Control::MouseEnter(event)) return false;
  button1State_ = kControlStateHot;
  button2State_ = kControlStateHot;
  thumbState_ = kControlStateHot;
  return true;
}

bool ScrollBar::MouseLeave(EventArgs& event) {
  // While pressed the bar is not hot and keeps its parts: a drag goes on outside the bar.
  if (!Control::MouseLeave(event)) return false;
  button1State_ = kControlStateNormal;
  button2State_ = kControlStateNormal;
  thumbState_ = kControlStateNormal;
  return true;
}

std::wstring ScrollBar::DestModifier(const RECT& part) const {
  return L"destscale='false' dest='" + std::to_wstring(part.left - rect_.left) + L"," +
         std::to_wstring(part.top - rect_.top) + L"," + std::to_wstring(part.right - rect_.left) +
         L"," + std::to_wstring(part.bottom - rect_.top) + L"'";
}

void ScrollBar::PaintPart(IRenderContext* context, StateImage& images, const RECT& part,
                          ControlState state, bool hotWhileThumbPushed) {
  const std::wstring modifier = DestModifier(part);
  const auto draw = [&](ControlState which) {
    return DrawImage(context, images.images[which], modifier, -1);
  };
  if (state == kControlStateDisabled) {
    if (!draw(kControlStateDisabled)) draw(kControlStateNormal);
  } else if (state == kControlStatePushed) {
    if (!draw(kControlStatePushed) && !draw(kControlStateHot)) draw(kControlStateNormal);
  } else if (state == kControlStateHot ||
             (hotWhileThumbPushed && thumbState_ == kControlStatePushed)) {
    if (!draw(kControlStateHot)) draw(kControlStateNormal);
  } else {
    draw(kControlStateNormal);
  }
}

void ScrollBar::Paint(IRenderContext* context, const RECT& dirty) {
  if (!IntersectRect(&paintRect_, &dirty, &rect_)) return;
  bkImages_.PaintStateImage(context, state_, L"");
  if (showButton1_) PaintPart(context, button1Images_, button1Rect_, button1State_, true);
  if (showButton2_) PaintPart(context, button2Images_, button2Rect_, button2State_, true);
  if (IsRectEmpty(&thumbRect_)) return;
  thumbImages_.PaintStateImage(context, thumbState_, DestModifier(thumbRect_));
  // The grip: a square of the bar's thickness in the middle of the thumb.
  const int t = Thickness();
  RECT rail = thumbRect_;
  if (horizontal_) {
    rail.left = (thumbRect_.left + thumbRect_.right - t) / 2;
    rail.right = rail.left + t;
  } else {
    rail.top = (thumbRect_.top + thumbRect_.bottom - t) / 2;
    rail.bottom = rail.top + t;
  }
  PaintPart(context, railImages_, rail, thumbState_, false);
}

}  // namespace ui
