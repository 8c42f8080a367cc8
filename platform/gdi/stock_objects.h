// The process's stock GDI objects: the GUI font and the placeholder bitmap that a new memory DC
// holds before a DIB is selected. DeleteObject never deletes them.
#pragma once

#include "platform/win_types.h"

namespace platform::gdi {

class StockObjects {
 public:
  static HGDIOBJ GuiFont();
  static HGDIOBJ PlaceholderBitmap();
  static bool IsStock(HGDIOBJ object);
};

}  // namespace platform::gdi
