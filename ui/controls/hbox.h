// A box whose children form a row.
#pragma once

#include <memory>

#include "ui/controls/box.h"
#include "ui/controls/hlayout.h"

namespace ui {

class HBox : public Box {
 public:
  HBox() : Box(std::make_unique<HLayout>()) {}
};

}  // namespace ui
