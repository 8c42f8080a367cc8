// A brush of one colour.
#pragma once

#include "platform/gdiplus/brush.h"

namespace Gdiplus {

class SolidBrush : public Brush {
 public:
  explicit SolidBrush(const Color& color) : color_(color) {}

  // The copy is allocated with new and belongs to the caller; a later SetColor on either brush
  // leaves the other alone.
  Brush* Clone() const override { return new SolidBrush(*this); }
  cairo_pattern_t* CreatePattern() const override;
  Status GetColor(Color* color) const;
  Status SetColor(const Color& color);

 private:
  Color color_;
};

}  // namespace Gdiplus
