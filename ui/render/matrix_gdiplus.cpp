/*
 * Converts integer arguments to GDI+ reals and forwards them to one matrix that gathers the
 * operations.
 */
#include "ui/render/matrix_gdiplus.h"

namespace ui {

void Matrix_Gdiplus::Translate(int offsetX, int offsetY) {
  matrix_.Translate(static_cast<Gdiplus::REAL>(offsetX), static_cast<Gdiplus::REAL>(offsetY));
}

void Matrix_Gdiplus::Scale(int scaleX, int scaleY) {
  matrix_.Scale(static_cast<Gdiplus::REAL>(scaleX), static_cast<Gdiplus::REAL>(scaleY));
}

void Matrix_Gdiplus::Rotate(float angle) { matrix_.Rotate(angle); }

void Matrix_Gdiplus::RotateAt(float angle, const POINT& center) {
  const auto x = static_cast<Gdiplus::REAL>(center.x), y = static_cast<Gdiplus::REAL>(center.y);
  // With 90 degrees about (10, 10), point (20, 10) becomes (10, 0), then (0, 10), then (10, 20).
  matrix_.Translate(x, y);
  matrix_.Rotate(angle);
  matrix_.Translate(-x, -y);
}

}  // namespace ui
