#include "ui/controls/scrollable_box.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win_keys.h"
#include "ui/render/attribute_numbers.h"
#include "ui/render/attribute_text.h"
#include "ui/render/auto_clip.h"
#include "ui/render/i_render_context.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/window.h"

namespace ui {

namespace {

// Children this far above and below the view keep their images decoded.
constexpr int kImageCacheBand = 730;
// The easing of an animated line step and of the slide into the end position.
constexpr double kLineSlowDownFactor = -0.012;
constexpr double kLineSlowDownRatio = 0.5;
constexpr double kBounceSpeedUpRatio = 0.3;
constexpr double kBounceSpeedUpFactor = 0.003;
constexpr double kBounceSlowDownRatio = 0.7;
constexpr int kBounceMaxTime = 650;

// Cleared by the first painting of any scrolling container, which then sets up the image band.
bool firstPaintBandPending = true;

int Scale(int value) { return DpiScale::GetInstance().ScaleInt(value); }

}  // namespace

ScrollableBox::ScrollableBox(std::unique_ptr<Layout> layout) : Box(std::move(layout)) {}

ScrollableBox::~ScrollableBox() {
  linePlayer_.Reset();
  bouncePlayer_.Reset();
}

void ScrollableBox::SetWindow(Window* window, Box* parent, bool init) {
  for (ScrollBar* bar : {verticalBar_.get(), horizontalBar_.get()}) {
    if (bar != nullptr) bar->SetWindow(window, this, init);
  }
  Box::SetWindow(window, parent, init);
}

void ScrollableBox::SetPos(RECT rect) {
  bool atEnd = false;
  if (holdEnd_) {
    if (const ScrollBar* bar = ScrollingBar(verticalBar_)) {
      atEnd = bar->GetScrollPos() == bar->GetScrollRange();
    }
  }
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  ArrangeContent(rect);
  if (alive.expired()) return;
  if (atEnd && ScrollingBar(verticalBar_) != nullptr) ScrollToBottom(false, false);
}

void ScrollableBox::ArrangeContent(RECT rect) {
  // The resize event may destroy the box.
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  Control::SetPos(rect);
  if (alive.expired()) return;
  const RECT padding = GetLayout()->GetPadding();
  const RECT content{rect.left + padding.left, rect.top + padding.top, rect.right - padding.right,
                     rect.bottom - padding.bottom};
  const SIZE required = ComputeContentSize(content);
  ProcessVScrollBar(rect, required.cy);
  ProcessHScrollBar(rect, required.cx);
}

SIZE ScrollableBox::ComputeContentSize(RECT rect) {
  if (GetCount() == 0) return SIZE{0, 0};
  if (!scrollBarFloat_) {
    if (ScrollingBar(verticalBar_) != nullptr) rect.right -= verticalBar_->GetFixedWidth();
    if (ScrollingBar(horizontalBar_) != nullptr) rect.bottom -= horizontalBar_->GetFixedHeight();
  }
  const SIZE required = GetLayout()->LayoutChildren(GetChildren(), rect);
  RebuildItemOffsets();
  return required;
}

void ScrollableBox::RebuildItemOffsets() {
  const auto rebuild = [this](bool vertical) {
    itemOffsets_.clear();
    if (GetLayout() == nullptr) return;
    const int gap = GetLayout()->GetChildMargin();
    int offset = 0;
    for (size_t i = 0; i < GetCount(); ++i) {
      itemOffsets_.push_back(offset);
      const RECT child = GetItemAt(i)->GetPos(true);
      offset += (vertical ? child.bottom - child.top : child.right - child.left) + gap;
    }
  };
  if (ScrollingBar(verticalBar_) != nullptr) rebuild(true);
  if (ScrollingBar(horizontalBar_) != nullptr) rebuild(false);
}

void ScrollableBox::ProcessVScrollBar(RECT rect, int requiredHeight) {
  ProcessScrollBar(verticalBar_.get(), rect, requiredHeight, true);
}

void ScrollableBox::ProcessHScrollBar(RECT rect, int requiredWidth) {
  ProcessScrollBar(horizontalBar_.get(), rect, requiredWidth, false);
}

void ScrollableBox::ProcessScrollBar(ScrollBar* bar, RECT rect, int required, bool vertical) {
  if (bar == nullptr) return;
  const RECT padding = GetLayout()->GetPadding();
  const RECT place{rect.left + scrollBarPadding_.left, rect.top + scrollBarPadding_.top,
                   rect.right - scrollBarPadding_.right, rect.bottom - scrollBarPadding_.bottom};
  const int visible = vertical ? rect.bottom - rect.top - padding.top - padding.bottom
                               : rect.right - rect.left - padding.left - padding.right;
  if (required > visible && bar->GetScrollRange() == 0) {
    // The bar becomes necessary: lay the children out again with it present.
    bar->SetScrollRange(required - visible);
    bar->SetScrollPos(0);
    rearranging_ = true;
    SetPos(rect_);
    rearranging_ = false;
    return;
  }
  if (bar->GetScrollRange() == 0) return;
  const int excess = required - visible;
  if (excess <= 0 && !rearranging_) {
    bar->SetScrollPos(0);
    bar->SetScrollRange(0);
    bar->SetVisible(false);
    bar->SetPos(bar->GetPos(true));
    SetPos(rect_);
    return;
  }
  bar->SetPos(
      vertical ? RECT{place.right - bar->GetFixedWidth(), place.top, place.right, place.bottom}
               : RECT{place.left, place.bottom - bar->GetFixedHeight(), place.right, place.bottom});
  if (bar->GetScrollRange() == excess) return;
  const int64_t before = bar->GetScrollPos();
  bar->SetScrollRange(std::abs(excess));
  if (bar->GetScrollRange() == 0) bar->SetScrollPos(0);
  if (bar->GetScrollPos() < before) SetPos(rect_);
}

ScrollBar* ScrollableBox::ScrollingBar(const std::unique_ptr<ScrollBar>& bar) const {
  return bar && bar->GetScrollRange() != 0 ? bar.get() : nullptr;
}

SIZE ScrollableBox::GetScrollPos() const {
  const ScrollBar* horizontal = ScrollingBar(horizontalBar_);
  const ScrollBar* vertical = ScrollingBar(verticalBar_);
  return SIZE{horizontal != nullptr ? static_cast<LONG>(horizontal->GetScrollPos()) : 0,
              vertical != nullptr ? static_cast<LONG>(vertical->GetScrollPos()) : 0};
}

SIZE ScrollableBox::GetScrollRange() const {
  return SIZE{horizontalBar_ ? static_cast<LONG>(horizontalBar_->GetScrollRange()) : 0,
              verticalBar_ ? static_cast<LONG>(verticalBar_->GetScrollRange()) : 0};
}

void ScrollableBox::SetScrollPos(SIZE position) {
  const SIZE range = GetScrollRange();
  bool lineAnimationEnded = false;
  if (position.cy < 0 || position.cy > range.cy) {
    // A line animation that runs past an edge ends there; its end lifts the suppression of
    // scrollchange as a completed one does, once this last step is done.
    position.cy = std::clamp<LONG>(position.cy, 0, range.cy);
    lineAnimationEnded = linePlayer_.IsPlaying();
    linePlayer_.Reset();
  }
  int64_t dy = 0;
  int64_t dx = 0;
  const auto move = [](ScrollBar* bar, LONG target, int64_t& delta) {
    if (bar == nullptr || target == bar->GetScrollPos()) return;
    const int64_t old = bar->GetScrollPos();
    bar->SetScrollPos(target);
    delta = bar->GetScrollPos() - old;
  };
  move(ScrollingBar(verticalBar_), position.cy, dy);
  move(ScrollingBar(horizontalBar_), position.cx, dx);
  const bool report = window_ != nullptr && !scrollChangeSuppressed_;
  if (lineAnimationEnded) scrollChangeSuppressed_ = false;
  if (dx == 0 && dy == 0) return;
  UpdateImageCacheBand(dy > 0);
  Invalidate();
  if (report) SendEvent(kEventScrollChange, 0, 0, 0, window_->GetLastMousePos());
}

void ScrollableBox::SetScrollPosY(int y) { SetScrollPos(SIZE{GetScrollPos().cx, y}); }

void ScrollableBox::ScrollAnimationEndY() { scrollChangeSuppressed_ = false; }

void ScrollableBox::SetScrollPosX(int x) { SetScrollPos(SIZE{x, GetScrollPos().cy}); }

void ScrollableBox::ScrollAnimationEndX() { scrollChangeSuppressed_ = false; }

void ScrollableBox::UpdateImageCacheBand(bool forward) {
  RECT band = rect_;
  const SIZE position = GetScrollPos();
  OffsetRect(&band, position.cx + renderOffset_.x, position.cy + renderOffset_.y);
  band.top -= kImageCacheBand;
  band.bottom += kImageCacheBand;
  const auto check = [&band](Control* child) {
    if (!child->IsVisible() || child->IsFloat()) return;
    RECT meet{};
    const RECT pos = child->GetPos(true);
    if (IntersectRect(&meet, &pos, &band)) {
      child->LoadImageCaches();
    } else {
      child->UnloadImageCaches();
    }
  };
  const std::vector<Control*>& children = GetChildren();
  if (forward) {
    std::for_each(children.begin(), children.end(), check);
  } else {
    std::for_each(children.rbegin(), children.rend(), check);
  }
}

void ScrollableBox::LineUp(int distance, bool animate) {
  if (GetScrollPos().cy <= 0) return;
  LineStep(true, -(distance == -1 ? verticalScrollUnit_ : distance), animate);
}

void ScrollableBox::LineDown(int distance, bool animate) {
  if (GetScrollPos().cy >= GetScrollRange().cy) return;
  LineStep(true, distance == -1 ? verticalScrollUnit_ : distance, animate);
}

void ScrollableBox::LineLeft(int distance, bool animate) {
  if (GetScrollPos().cx <= 0) return;
  LineStep(false, -(distance == -1 ? horizontalScrollUnit_ : distance), animate);
}

void ScrollableBox::LineRight(int distance, bool animate) {
  if (GetScrollPos().cx >= GetScrollRange().cx) return;
  LineStep(false, distance == -1 ? horizontalScrollUnit_ : distance, animate);
}

void ScrollableBox::LineStep(bool vertical, int delta, bool animate) {
  const SIZE position = GetScrollPos();
  const int current = vertical ? position.cy : position.cx;
  if (!animate) {
    const int target = std::max(current + delta, 0);
    SetScrollPos(vertical ? SIZE{position.cx, target} : SIZE{target, position.cy});
    return;
  }
  // A step while one runs in the same direction on the same axis adds to where that one was
  // going; the other axis's end is no position on this one.
  const int oldEnd = linePlayer_.GetEndValue();
  const bool running = linePlayer_.IsPlaying() && lineScrollVertical_ == vertical;
  int end = current + delta;
  if (running && (delta < 0 ? oldEnd <= current : oldEnd >= current)) end = oldEnd + delta;
  lineScrollVertical_ = vertical;
  linePlayer_.Reset();
  linePlayer_.SetStartValue(current);
  linePlayer_.SetEndValue(end);
  linePlayer_.SetSpeedUpRatio(0);
  linePlayer_.SetSpeedDownFactor(kLineSlowDownFactor);
  linePlayer_.SetSpeedDownRatio(kLineSlowDownRatio);
  linePlayer_.SetTotalTime(-1);
  if (vertical) {
    linePlayer_.SetCallback(MakeWeakCallback([this](int value) { SetScrollPosY(value); }));
    linePlayer_.SetCompleteCallback(MakeWeakCallback([this] { ScrollAnimationEndY(); }));
  } else {
    linePlayer_.SetCallback(MakeWeakCallback([this](int value) { SetScrollPosX(value); }));
    linePlayer_.SetCompleteCallback(MakeWeakCallback([this] { ScrollAnimationEndX(); }));
  }
  linePlayer_.Start();
}

int ScrollableBox::PageHeight() const {
  const RECT padding = GetLayout()->GetPadding();
  int page = rect_.bottom - rect_.top - padding.top - padding.bottom;
  if (ScrollingBar(horizontalBar_) != nullptr) page -= horizontalBar_->GetFixedHeight();
  return page;
}

int ScrollableBox::PageWidth() const {
  const RECT padding = GetLayout()->GetPadding();
  return rect_.right - rect_.left - padding.left - padding.right;
}

void ScrollableBox::PageUp() {
  const SIZE position = GetScrollPos();
  SetScrollPos(SIZE{position.cx, position.cy - PageHeight()});
}

void ScrollableBox::PageDown() {
  const SIZE position = GetScrollPos();
  SetScrollPos(SIZE{position.cx, position.cy + PageHeight()});
}

void ScrollableBox::PageLeft() {
  const SIZE position = GetScrollPos();
  SetScrollPos(SIZE{position.cx - PageWidth(), position.cy});
}

void ScrollableBox::PageRight() {
  const SIZE position = GetScrollPos();
  SetScrollPos(SIZE{position.cx + PageWidth(), position.cy});
}

void ScrollableBox::ScrollToTop() { SetScrollPos(SIZE{GetScrollPos().cx, 0}); }

void ScrollableBox::ScrollToLeftEnd() { SetScrollPos(SIZE{0, GetScrollPos().cy}); }

void ScrollableBox::ScrollToRightEnd() {
  SetScrollPos(SIZE{GetScrollRange().cx, GetScrollPos().cy});
}

void ScrollableBox::ScrollUp(int by) {
  const SIZE position = GetScrollPos();
  if (position.cy < 1) return;
  SetScrollPos(SIZE{position.cx, position.cy - by});
}

void ScrollableBox::ScrollDown(int by) {
  const SIZE position = GetScrollPos();
  if (position.cy >= GetScrollRange().cy) return;
  SetScrollPos(SIZE{position.cx, position.cy + by});
}

void ScrollableBox::ScrollToBottom(bool arrange, bool animate) {
  if (arrange) ArrangeContent(rect_);
  const SIZE position = GetScrollPos();
  const SIZE range = GetScrollRange();
  const int distance = range.cy - position.cy - renderOffset_.y + bouncePlayer_.GetEndValue();
  if (animate && ScrollingBar(verticalBar_) != nullptr && distance > 0) PlayEndBounce(-distance);
  SetScrollPos(SIZE{position.cx, range.cy});
}

void ScrollableBox::PlayEndBounce(int start) {
  bouncePlayer_.Reset();
  bouncePlayer_.SetStartValue(start);
  bouncePlayer_.SetEndValue(0);
  bouncePlayer_.SetSpeedUpRatio(kBounceSpeedUpRatio);
  bouncePlayer_.SetSpeedUpFactor(kBounceSpeedUpFactor);
  bouncePlayer_.SetSpeedDownRatio(kBounceSlowDownRatio);
  bouncePlayer_.SetTotalTime(-1);
  bouncePlayer_.SetMaxTotalTime(kBounceMaxTime);
  bouncePlayer_.SetCallback(MakeWeakCallback([this](int value) { SetRenderOffsetY(value); }));
  bouncePlayer_.Start();
}

std::unique_ptr<ScrollBar> ScrollableBox::MakeScrollBar(bool horizontal) {
  auto bar = std::make_unique<ScrollBar>();
  bar->SetVisible(false);
  bar->SetScrollRange(0);
  bar->SetOwner(this);
  bar->SetWindow(window_, nullptr, false);
  if (horizontal) bar->SetHorizontal(true);
  bar->SetClass(horizontal ? L"hscrollbar" : L"vscrollbar");
  return bar;
}

void ScrollableBox::EnableScrollBar(bool vertical, bool horizontal) {
  if (vertical && !verticalBar_) {
    verticalBar_ = MakeScrollBar(false);
  } else if (!vertical) {
    verticalBar_.reset();
  }
  if (horizontal && !horizontalBar_) {
    horizontalBar_ = MakeScrollBar(true);
  } else if (!horizontal) {
    horizontalBar_.reset();
  }
  Relayout();
}

ScrollBar* ScrollableBox::GetVerticalScrollBar() const { return verticalBar_.get(); }

ScrollBar* ScrollableBox::GetHorizontalScrollBar() const { return horizontalBar_.get(); }

void ScrollableBox::SetReservedScrollFlag(bool reserved) { reservedFlag_ = reserved; }

void ScrollableBox::SetMouseWheelScrollEnabled(bool enabled) { wheelScrolling_ = enabled; }

void ScrollableBox::SetMouseEnabled(bool enabled) {
  for (ScrollBar* bar : {verticalBar_.get(), horizontalBar_.get()}) {
    if (bar != nullptr) bar->SetMouseEnabled(enabled);
  }
  Box::SetMouseEnabled(enabled);
}

Control* ScrollableBox::FindControl(FindControlProc visitor, LPVOID data, UINT flags,
                                    POINT offset) {
  if ((flags & kFindVisible) != 0 && !IsVisible()) return nullptr;
  if ((flags & kFindEnabled) != 0 && !IsEnabled()) return nullptr;
  const bool hitTest = (flags & kFindHitTest) != 0;
  if (hitTest && !PtInRect(&rect_, *static_cast<const POINT*>(data))) return nullptr;
  for (ScrollBar* bar : {verticalBar_.get(), horizontalBar_.get()}) {
    if (bar == nullptr) continue;
    if (Control* found = bar->FindControl(visitor, data, flags, offset)) return found;
  }
  if (hitTest && !IsMouseChildEnabled()) return Control::FindControl(visitor, data, flags, offset);
  const SIZE position = GetScrollPos();
  return Box::FindControl(visitor, data, flags, POINT{position.cx, position.cy});
}

void ScrollableBox::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"vscrollbar") {
    EnableScrollBar(IsTrueAttribute(value), horizontalBar_ != nullptr);
  } else if (name == L"hscrollbar") {
    EnableScrollBar(verticalBar_ != nullptr, IsTrueAttribute(value));
  } else if (name == L"vscrollbarstyle") {
    EnableScrollBar(true, horizontalBar_ != nullptr);
    verticalBar_->ApplyAttributeList(value);
  } else if (name == L"hscrollbarstyle") {
    EnableScrollBar(verticalBar_ != nullptr, true);
    horizontalBar_->ApplyAttributeList(value);
  } else if (name == L"scrollbarpadding") {
    RECT padding = ReadAttributeRect(value);
    DpiScale::GetInstance().ScaleRect(padding);
    scrollBarPadding_ = padding;
  } else if (name == L"vscrollunit") {
    verticalScrollUnit_ = Scale(ReadAttributeInt(value));
  } else if (name == L"hscrollunit") {
    horizontalScrollUnit_ = Scale(ReadAttributeInt(value));
  } else if (name == L"scrollbarfloat") {
    scrollBarFloat_ = IsTrueAttribute(value);
  } else if (name == L"defaultdisplayscrollbar") {
    defaultDisplayScrollBar_ = IsTrueAttribute(value);
  } else if (name == L"holdend") {
    holdEnd_ = IsTrueAttribute(value);
  } else {
    Box::SetAttribute(name, value);
  }
}

void ScrollableBox::HandleMessage(EventArgs& event) {
  const bool mouseEvent = IsMouseEvent(event.type);
  if (!mouseEnabled_ && mouseEvent) {
    if (parent_ != nullptr) {
      parent_->DispatchEvent(event);
    } else {
      Box::HandleMessage(event);
    }
    return;
  }
  const auto usable = [this](const std::unique_ptr<ScrollBar>& bar) {
    return ScrollingBar(bar) != nullptr && bar->IsEnabled();
  };
  if (usable(verticalBar_)) {
    if (HandleScrollKeyOrWheel(event, true) || HandleTouch(event)) return;
  } else if (usable(horizontalBar_)) {
    if (HandleScrollKeyOrWheel(event, false)) return;
  }
  Box::HandleMessage(event);
}

bool ScrollableBox::HandleScrollKeyOrWheel(const EventArgs& event, bool vertical) {
  if (event.type == kEventMouseScrollWheel) {
    if (!wheelScrolling_) return false;
    const int delta = static_cast<int>(static_cast<intptr_t>(event.wParam));
    if (vertical) {
      delta > 0 ? LineUp(std::abs(delta), true) : LineDown(std::abs(delta), true);
    } else {
      delta > 0 ? LineLeft(std::abs(delta), true) : LineRight(std::abs(delta), true);
    }
    return true;
  }
  if (event.type != kEventKeyDown || !keyboardEnabled_) return false;
  switch (event.keyChar) {
    case VK_PRIOR:
      vertical ? PageUp() : PageLeft();
      return true;
    case VK_NEXT:
      vertical ? PageDown() : PageRight();
      return true;
    case VK_END:
      vertical ? ScrollToBottom(true, true) : ScrollToRightEnd();
      return true;
    case VK_HOME:
      vertical ? ScrollToTop() : ScrollToLeftEnd();
      return true;
    case VK_UP:
      vertical ? LineUp(-1, true) : LineLeft(-1, true);
      return true;
    case VK_DOWN:
      vertical ? LineDown(-1, true) : LineRight(-1, true);
      return true;
    default:
      return false;
  }
}

bool ScrollableBox::HandleTouch(const EventArgs& event) {
  switch (event.type) {
    case kEventTouchDown:
    case kEventPointerDown:
      if (!enabled_) return false;
      mouseFocused_ = true;
      lastTouchPoint_ = event.mousePoint;
      return true;
    case kEventTouchMove:
    case kEventPointerUpdate: {
      if (!mouseFocused_) return false;
      const int dy = event.mousePoint.y - lastTouchPoint_.y;
      if (dy == 0) return true;
      lastTouchPoint_ = event.mousePoint;
      if (dy > 0) {
        ScrollUp(dy);
      } else {
        ScrollDown(-dy);
      }
      return true;
    }
    case kEventTouchUp:
    case kEventPointerUp:
      if (!mouseFocused_) return false;
      mouseFocused_ = false;
      lastTouchPoint_ = event.mousePoint;
      return true;
    default:
      return false;
  }
}

bool ScrollableBox::MouseEnter(EventArgs& event) {
  if (!Box::MouseEnter(event)) return false;
  ShowAutoHiddenBars(true);
  return true;
}

bool ScrollableBox::MouseLeave(EventArgs& event) {
  if (!Box::MouseLeave(event)) return false;
  ShowAutoHiddenBars(false);
  return true;
}

void ScrollableBox::ShowAutoHiddenBars(bool show) {
  for (ScrollBar* bar : {verticalBar_.get(), horizontalBar_.get()}) {
    if (bar == nullptr || bar->GetScrollRange() == 0 || !bar->IsEnabled() || !bar->IsAutoHide()) {
      continue;
    }
    if (show) {
      bar->SetVisibleAnimated(true);
    } else if (bar->GetThumbState() == kControlStateNormal) {
      bar->SetVisibleAnimated(false);
    }
  }
}

void ScrollableBox::PaintChildren(IRenderContext* context, const RECT& dirty) {
  RECT meet{};
  if (!IntersectRect(&meet, &dirty, &rect_)) return;
  const SIZE position = GetScrollPos();
  const RECT content = GetContentRect();
  RECT shifted = content;
  OffsetRect(&shifted, position.cx + renderOffset_.x, position.cy + renderOffset_.y);
  for (Control* child : GetChildren()) {
    if (!child->IsVisible()) continue;
    if (child->IsFloat()) {
      child->PaintWithAlpha(context, dirty);
      continue;
    }
    AutoClip clip(context, content);
    const POINT oldOrigin = context->OffsetWindowOrg(POINT{position.cx, position.cy});
    child->PaintWithAlpha(context, shifted);
    context->SetWindowOrg(oldOrigin);
  }
  for (ScrollBar* bar : {horizontalBar_.get(), verticalBar_.get()}) {
    if (bar != nullptr && bar->IsVisible()) bar->PaintWithAlpha(context, dirty);
  }
  if (firstPaintBandPending) {
    firstPaintBandPending = false;
    UpdateImageCacheBand(true);
  }
}

void ScrollableBox::ClearImageCaches() {
  Box::ClearImageCaches();
  for (ScrollBar* bar : {horizontalBar_.get(), verticalBar_.get()}) {
    if (bar != nullptr) bar->ClearImageCaches();
  }
}

}  // namespace ui
