// A box whose children form a grid of equal cells.
#pragma once

#include <memory>

#include "ui/controls/box.h"
#include "ui/controls/tile_layout.h"

namespace ui {

class TileBox : public Box {
 public:
  TileBox() : Box(std::make_unique<TileLayout>()) {}
};

}  // namespace ui
