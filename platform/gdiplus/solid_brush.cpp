/*
 * Turns one stored colour into a cairo pattern, scaling each 8-bit channel to the range 0 to 1:
 * 255 becomes 1.0 and 51 becomes 0.2.
 */
#include "platform/gdiplus/solid_brush.h"

namespace Gdiplus {

cairo_pattern_t* SolidBrush::CreatePattern() const {
  return cairo_pattern_create_rgba(color_.GetR() / 255.0, color_.GetG() / 255.0,
                                   color_.GetB() / 255.0, color_.GetA() / 255.0);
}

Status SolidBrush::GetColor(Color* color) const {
  if (!color) return Fail(InvalidParameter);
  *color = color_;
  return Ok;
}

Status SolidBrush::SetColor(const Color& color) {
  color_ = color;
  return Ok;
}

}  // namespace Gdiplus
