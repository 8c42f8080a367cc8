// Places a box's children in a column. UI thread only.
#pragma once

#include "ui/controls/linear_layout.h"

namespace ui {

class VLayout : public LinearLayout {
 public:
  VLayout() : LinearLayout(true) {}
};

}  // namespace ui
