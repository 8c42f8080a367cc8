// Places a box's children in a row. UI thread only.
#pragma once

#include "ui/controls/linear_layout.h"

namespace ui {

class HLayout : public LinearLayout {
 public:
  HLayout() : LinearLayout(false) {}
};

}  // namespace ui
