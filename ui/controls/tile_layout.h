// Places a box's children in a grid of equal cells, row by row: the column count is given, or
// follows from the item width; each row is as high as its tallest child, and every child is
// centred in its cell. UI thread only.
#pragma once

#include "ui/controls/layout.h"

namespace ui {

class TileLayout : public Layout {
 public:
  TileLayout();

  // `itemsize` and `columns`, then the base attributes.
  bool SetAttribute(const std::wstring& name, const std::wstring& value) override;
  SIZE LayoutChildren(const std::vector<Control*>& children, RECT rect) override;
  // The owner's own estimate, with the height of the rows of the visible children.
  SIZE FitSizeToChildren(const std::vector<Control*>& children, SIZE available) override;

  int32_t GetColumns() const { return columns_; }

 private:
  // The height of the row that starts at `first`: its tallest child with margins.
  int32_t RowHeight(const std::vector<Control*>& children, size_t first, int32_t cellWidth) const;
  // The column count for a width when an item width is set; at least 1.
  void UpdateColumns(int32_t width);

  int32_t columns_ = 1;
  SIZE itemSize_{0, 0};
};

}  // namespace ui
