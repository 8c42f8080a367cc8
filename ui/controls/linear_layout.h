// The flow of children along one axis, as a column or a row: fixed sizes first, the rest
// shared among the stretching children (the first ones getting the rounding pixels), limits
// applied afterwards, margins and the child gap between. Float children are placed against
// the whole rectangle and take no room. UI thread only.
#pragma once

#include "ui/controls/layout.h"

namespace ui {

class LinearLayout : public Layout {
 public:
  SIZE LayoutChildren(const std::vector<Control*>& children, RECT rect) override;
  SIZE FitSizeToChildren(const std::vector<Control*>& children, SIZE available) override;

 protected:
  explicit LinearLayout(bool vertical) : vertical_(vertical) {}

 private:
  struct Axis;

  bool vertical_;  // a column; else a row
};

}  // namespace ui
