#include "ui/controls/tile_layout.h"

#include <algorithm>

#include "ui/controls/box.h"
#include "ui/render/attribute_numbers.h"
#include "ui/window/dpi_scale.h"

namespace ui {

namespace {

// The height children are measured against when a row's height is worked out.
constexpr int32_t kRowMeasureHeight = 9999;

}  // namespace

TileLayout::TileLayout() = default;

bool TileLayout::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"itemsize") {
    LONG numbers[2];
    ReadAttributeNumbers(value, numbers, 2);
    const DpiScale& dpi = DpiScale::GetInstance();
    const SIZE size{dpi.ScaleInt(numbers[0]), dpi.ScaleInt(numbers[1])};
    if (size.cx != itemSize_.cx || size.cy != itemSize_.cy) {
      itemSize_ = size;
      RelayoutOwner();
    }
    return true;
  }
  if (name == L"columns") {
    const int32_t columns = ReadAttributeInt(value);
    if (columns > 0) {
      columns_ = columns;
      RelayoutOwner();
    }
    return true;
  }
  return Layout::SetAttribute(name, value);
}

void TileLayout::UpdateColumns(int32_t width) {
  if (itemSize_.cx > 0) columns_ = width / itemSize_.cx;
  // A width below one item (or an owner without a width) still gets one column.
  if (columns_ < 1) columns_ = 1;
}

SIZE TileLayout::LayoutChildren(const std::vector<Control*>& children, RECT rect) {
  const int32_t width = rect.right - rect.left;
  UpdateColumns(width);
  const int32_t cellWidth = width / columns_;
  const int32_t extraPixels = width - cellWidth * columns_;
  int32_t extra = extraPixels;
  const int32_t half = childMargin_ / 2;

  int32_t x = rect.left;
  int32_t rowTop = rect.top;  // held within reach: rows add up over any number of children
  int32_t rowHeight = 0;
  int32_t placedBottom = rect.top;
  int32_t index = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    Control* child = children[i];
    if (!child->IsVisible()) continue;
    if (child->IsFloat()) {
      SetFloatPos(child, rect);
      continue;
    }
    // The first cells of a row are one pixel wider until the rounding pixels are used up.
    int32_t cellRight = x + cellWidth;
    if (extra > 0) {
      ++cellRight;
      --extra;
    }
    if (index % columns_ == 0) rowHeight = RowHeight(children, i, cellRight - x);

    const RECT margin = child->GetMargin();
    const int32_t left = x + half + margin.left;
    const int32_t right = cellRight - half - margin.right;
    const int32_t top = rowTop + margin.top;
    const int32_t bottom = rowTop + rowHeight;
    SIZE size = child->MeasureSize(SIZE{right - left, bottom - top});
    if (size.cx == kSizeStretch) size.cx = right - left;
    if (size.cy == kSizeStretch) size.cy = bottom - top;
    size.cx = LimitWidth(child, size.cx);
    size.cy = LimitHeight(child, size.cy);
    const int32_t x0 = (left + right - size.cx) / 2;
    const int32_t y0 = (top + bottom - size.cy) / 2;
    child->SetPos(RECT{x0, y0, x0 + size.cx, y0 + size.cy});
    placedBottom = rowTop + rowHeight;

    ++index;
    if (index % columns_ == 0) {
      rowTop = WithinReach(int64_t{rowTop} + rowHeight + childMargin_);
      x = rect.left;
      extra = extraPixels;
      rowHeight = 0;
    } else {
      x = cellRight;
    }
  }
  return SIZE{width, placedBottom - rect.top};
}

int32_t TileLayout::RowHeight(const std::vector<Control*>& children, size_t first,
                              int32_t cellWidth) const {
  int32_t height = 0;
  int32_t column = 0;
  for (size_t i = first; i < children.size() && column < columns_; ++i) {
    Control* child = children[i];
    if (!IsFlowChild(child)) continue;
    const RECT margin = child->GetMargin();
    int32_t available = cellWidth - margin.left - margin.right;
    const bool edge = column == 0 || column == columns_ - 1;
    available -= edge ? childMargin_ / 2 : childMargin_;
    available = LimitWidth(child, available);
    const SIZE estimate = child->MeasureSize(SIZE{available, kRowMeasureHeight});
    height = std::max(height, LimitHeight(child, estimate.cy) + margin.top + margin.bottom);
    ++column;
  }
  return height;
}

SIZE TileLayout::FitSizeToChildren(const std::vector<Control*>& children, SIZE available) {
  SIZE size = owner_->Control::MeasureSize(available);
  UpdateColumns(owner_->GetFixedWidth());
  const auto visible = std::count_if(children.begin(), children.end(),
                                     [](const Control* child) { return child->IsVisible(); });
  if (visible > 0) {
    const int64_t rows = (visible + columns_ - 1) / columns_;
    size.cy = WithinReach(rows * children.front()->GetFixedHeight() + (rows - 1) * childMargin_) +
              padding_.top + padding_.bottom;
  }
  return size;
}

}  // namespace ui
