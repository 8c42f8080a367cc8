// A box whose children form a column.
#pragma once

#include <memory>

#include "ui/controls/box.h"
#include "ui/controls/vlayout.h"

namespace ui {

class VBox : public Box {
 public:
  VBox() : Box(std::make_unique<VLayout>()) {}
};

}  // namespace ui
