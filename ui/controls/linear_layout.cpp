#include "ui/controls/linear_layout.h"

#include <algorithm>

#include "ui/controls/control.h"

namespace ui {

// Reads and builds sizes and rectangles along the flow ("main") and across it ("cross").
struct LinearLayout::Axis {
  bool vertical;

  int32_t Main(SIZE size) const { return vertical ? size.cy : size.cx; }
  int32_t Cross(SIZE size) const { return vertical ? size.cx : size.cy; }
  int32_t MainLow(const RECT& rect) const { return vertical ? rect.top : rect.left; }
  int32_t MainHigh(const RECT& rect) const { return vertical ? rect.bottom : rect.right; }
  int32_t CrossLow(const RECT& rect) const { return vertical ? rect.left : rect.top; }
  int32_t CrossHigh(const RECT& rect) const { return vertical ? rect.right : rect.bottom; }
  SIZE Size(int32_t main, int32_t cross) const {
    return vertical ? SIZE{cross, main} : SIZE{main, cross};
  }
  RECT Rect(int32_t mainLow, int32_t crossLow, int32_t mainHigh, int32_t crossHigh) const {
    return vertical ? RECT{crossLow, mainLow, crossHigh, mainHigh}
                    : RECT{mainLow, crossLow, mainHigh, crossHigh};
  }
  int32_t LimitMain(const Control* child, int32_t value) const {
    return vertical ? LimitHeight(child, value) : LimitWidth(child, value);
  }
  int32_t LimitCross(const Control* child, int32_t value) const {
    return vertical ? LimitWidth(child, value) : LimitHeight(child, value);
  }
  // The child's position across the flow, inside the rectangle less its margins.
  int32_t PlaceAcross(const Control* child, const RECT& rect, const RECT& margin,
                      int32_t size) const {
    const int32_t low = CrossLow(rect);
    const int32_t high = CrossHigh(rect);
    switch (vertical ? child->GetHorAlignType() : child->GetVerAlignType()) {
      case kAlignNear:
        return low + CrossLow(margin);
      case kAlignCenter:
        return low + (high - low + CrossLow(margin) - CrossHigh(margin) - size) / 2;
      case kAlignFar:
        return high - CrossHigh(margin) - size;
      default:
        return 0;
    }
  }
};

SIZE LinearLayout::LayoutChildren(const std::vector<Control*>& children, RECT rect) {
  const Axis axis{vertical_};
  const SIZE whole{rect.right - rect.left, rect.bottom - rect.top};
  const int32_t length = axis.Main(whole);
  const int32_t breadth = axis.Cross(whole);

  // What the fixed-size children and all margins and gaps take; the stretching children
  // share the rest. Sums over the children are 64-bit and held within reach.
  int64_t fixed = 0;
  int32_t stretching = 0;
  int32_t flowCount = 0;
  for (Control* child : children) {
    if (!IsFlowChild(child)) continue;
    ++flowCount;
    const RECT margin = child->GetMargin();
    fixed += int64_t{axis.MainLow(margin)} + axis.MainHigh(margin);
    const int32_t wanted = axis.Main(child->MeasureSize(whole));
    if (wanted == kSizeStretch) {
      ++stretching;
    } else {
      fixed += axis.LimitMain(child, wanted);
    }
  }
  const int64_t gaps = int64_t{childMargin_} * std::max(flowCount - 1, 0);
  fixed += gaps;
  const int32_t share =
      stretching > 0 ? WithinReach(std::max<int64_t>((length - fixed) / stretching, 0)) : 0;
  int64_t remainder = length - int64_t{share} * stretching - fixed;

  int64_t cursor = axis.MainLow(rect);
  int64_t remaining = length;
  int64_t used = 0;
  int32_t widest = 0;
  for (Control* child : children) {
    if (!child->IsVisible()) continue;
    if (child->IsFloat()) {
      SetFloatPos(child, rect);
      continue;
    }
    const RECT margin = child->GetMargin();
    remaining -= axis.MainLow(margin);
    const SIZE estimate = child->MeasureSize(axis.Size(WithinReach(remaining), breadth));
    int32_t main = axis.Main(estimate);
    if (main == kSizeStretch) {
      main = share;
      if (remainder > 0) {
        ++main;
        --remainder;
      }
    }
    main = axis.LimitMain(child, main);
    int32_t cross = axis.Cross(estimate);
    if (cross == kSizeStretch) cross = breadth - axis.CrossLow(margin) - axis.CrossHigh(margin);
    cross = axis.LimitCross(child, std::max(cross, 0));
    const int32_t across = axis.PlaceAcross(child, rect, margin, cross);
    const int32_t start = WithinReach(cursor + axis.MainLow(margin));
    child->SetPos(axis.Rect(start, across, start + main, across + cross));
    const int64_t taken = int64_t{axis.MainLow(margin)} + main + axis.MainHigh(margin);
    cursor = WithinReach(cursor + taken + childMargin_);
    remaining = WithinReach(remaining - (taken - axis.MainLow(margin)) - childMargin_);
    used = WithinReach(used + taken);
    widest = std::max(widest, cross);
  }
  return axis.Size(WithinReach(used + gaps), widest);
}

SIZE LinearLayout::FitSizeToChildren(const std::vector<Control*>& children, SIZE available) {
  const Axis axis{vertical_};
  int64_t main = 0;
  int32_t cross = 0;
  int32_t flowCount = 0;
  for (Control* child : children) {
    if (!IsFlowChild(child)) continue;
    ++flowCount;
    const SIZE estimate = child->MeasureSize(available);
    const RECT margin = child->GetMargin();
    main = WithinReach(main + axis.MainLow(margin) + axis.MainHigh(margin) +
                       axis.LimitMain(child, axis.Main(estimate)));
    cross = std::max(cross, axis.CrossLow(margin) + axis.CrossHigh(margin) +
                                axis.LimitCross(child, axis.Cross(estimate)));
  }
  main += int64_t{childMargin_} * std::max(flowCount - 1, 0);
  SIZE size = axis.Size(WithinReach(main), cross);
  size.cx += padding_.left + padding_.right;
  size.cy += padding_.top + padding_.bottom;
  return size;
}

}  // namespace ui
