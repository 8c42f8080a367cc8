// Cuts a nine-grid image into the pieces to draw: the middle (stretched or tiled) and then the
// eight border pieces, each with its destination and source rectangle. Pieces that miss the
// paint rectangle are left out (the middle as a whole, not tile by tile).
#pragma once

#include <vector>

#include "platform/win_types.h"

namespace ui {

struct NineGridPiece {
  RECT dest;
  RECT source;
};

class NineGrid {
 public:
  // corners are source pixels; scaledCorners the destination insets (the corners after the
  // DPI rule). Tiling needs a positive source middle along that axis; without one the middle
  // is stretched along it.
  static std::vector<NineGridPiece> Layout(const RECT& paint, const RECT& dest, const RECT& source,
                                           const RECT& corners, const RECT& scaledCorners,
                                           bool xTiled, bool yTiled);

  static bool Intersects(const RECT& a, const RECT& b);
};

}  // namespace ui
