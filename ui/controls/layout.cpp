/*
 * Places children independently of one another in a shared rectangle and estimates the size they
 * need. LayoutChildren leaves each child to SetFloatPos, which measures it, applies its limits and
 * alignment and sets its position. FitSizeToChildren only measures and moves nothing. Padding and
 * gap are the shared state, and changing either asks the owning box for a new layout.
 */
#include "ui/controls/layout.h"

#include <algorithm>

#include "ui/controls/box.h"
#include "ui/render/attribute_numbers.h"
#include "ui/window/dpi_scale.h"

namespace ui {

Layout::Layout() = default;
Layout::~Layout() = default;

bool Layout::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"padding") {
    SetPadding(ReadAttributeRect(value), true);
    return true;
  }
  if (name == L"childmargin") {
    SetChildMargin(ReadAttributeInt(value));
    return true;
  }
  return false;
}

// Children may overlap, so the result is the largest width and height, not a sum: 50x20 and 30x40
// give 50x40.
SIZE Layout::LayoutChildren(const std::vector<Control*>& children, RECT rect) {
  SIZE used{0, 0};
  for (Control* child : children) {
    if (!child->IsVisible()) continue;
    const SIZE size = SetFloatPos(child, rect);
    used.cx = std::max(used.cx, size.cx);
    used.cy = std::max(used.cy, size.cy);
  }
  return used;
}

SIZE Layout::FitSizeToChildren(const std::vector<Control*>& children, SIZE available) {
  // Without a visible child the result stays negative: padding of 5 on both sides gives -9989.
  SIZE size{-9999, -9999};
  for (Control* child : children) {
    if (!child->IsVisible()) continue;
    const SIZE estimate = child->MeasureSize(available);
    const RECT margin = child->GetMargin();
    size.cx = std::max<LONG>(size.cx, margin.left + margin.right + LimitWidth(child, estimate.cx));
    size.cy = std::max<LONG>(size.cy, margin.top + margin.bottom + LimitHeight(child, estimate.cy));
  }
  size.cx += padding_.left + padding_.right;
  size.cy += padding_.top + padding_.bottom;
  return size;
}

RECT Layout::GetPadding() const { return padding_; }

void Layout::SetPadding(RECT padding, bool scale) {
  if (scale) {
    const DpiScale& dpi = DpiScale::GetInstance();
    padding = RECT{dpi.ScaleInt(padding.left), dpi.ScaleInt(padding.top),
                   dpi.ScaleInt(padding.right), dpi.ScaleInt(padding.bottom)};
  }
  padding_ = padding;
  RelayoutOwner();
}

int32_t Layout::GetChildMargin() const { return childMargin_; }

void Layout::SetChildMargin(int32_t margin) {
  childMargin_ = DpiScale::GetInstance().ScaleInt(margin);
  RelayoutOwner();
}

SIZE Layout::SetFloatPos(Control* child, RECT rect) {
  if (!child->IsVisible()) return SIZE{0, 0};
  const RECT margin = child->GetMargin();
  const int32_t left = rect.left + margin.left;
  const int32_t top = rect.top + margin.top;
  const int32_t right = rect.right - margin.right;
  const int32_t bottom = rect.bottom - margin.bottom;
  const SIZE available{right - left, bottom - top};
  SIZE size = child->MeasureSize(available);
  const int32_t room = std::max<int32_t>(available.cx, 0);
  if (child->GetFixedWidth() == kSizeAuto && child->GetFixedHeight() == kSizeAuto &&
      child->GetMaxWidth() == kSizeStretch && room < size.cx) {
    // A content-sized control wider than its room (a long text) is measured once more at the
    // room's width, so that it wraps there. The room is already in pixels: no scaling.
    child->SetFixedWidth(room, false, false);
    size = child->MeasureSize(available);
    // Auto must be put back, or the next layout would see a fixed width and no longer adapt the
    // wrapping to the room.
    child->SetFixedWidth(kSizeAuto, false, false);
  }
  // The stretch marker must become pixels before the limits are applied, as they would treat it as
  // a size.
  if (size.cx == kSizeStretch) size.cx = room;
  size.cx = LimitWidth(child, size.cx);
  if (size.cy == kSizeStretch) size.cy = std::max<int32_t>(available.cy, 0);
  size.cy = LimitHeight(child, size.cy);
  const int32_t x = Align(child->GetHorAlignType(), left, right, size.cx);
  const int32_t y = Align(child->GetVerAlignType(), top, bottom, size.cy);
  child->SetPos(RECT{x, y, x + size.cx, y + size.cy});
  return size;
}

// The maximum is applied last and wins: minimum 100 with maximum 80 gives 80.
int32_t Layout::LimitWidth(const Control* child, int32_t width) {
  width = std::max(width, child->GetMinWidth());
  if (child->GetMaxWidth() >= 0) width = std::min(width, child->GetMaxWidth());
  return width;
}

int32_t Layout::LimitHeight(const Control* child, int32_t height) {
  height = std::max(height, child->GetMinHeight());
  return std::min(height, child->GetMaxHeight());
}

bool Layout::IsFlowChild(const Control* child) { return child->IsVisible() && !child->IsFloat(); }

int32_t Layout::Align(int32_t align, int32_t low, int32_t high, int32_t size) {
  switch (align) {
    case kAlignNear:
      return low;
    case kAlignCenter:
      // From 10 to 110, a size of 40 starts at 40. A size of 140 starts at -10 and sticks out by
      // 20 on both sides.
      return low + (high - size - low) / 2;
    case kAlignFar:
      return high - size;
    default:
      return 0;
  }
}

// Callers must form the sum in 64 bits, since a 32-bit sum could overflow before it is clamped.
int32_t Layout::WithinReach(int64_t value) {
  return static_cast<int32_t>(std::clamp(value, -kLayoutReach, kLayoutReach));
}

void Layout::RelayoutOwner() const {
  // Before an owner is set, the setters only store their values.
  if (owner_ != nullptr) owner_->Relayout();
}

}  // namespace ui
