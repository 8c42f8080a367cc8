// How DrawImage recolours pixels: an optional colour matrix (for example one that scales
// alpha to fade an image).
#pragma once

#include <optional>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class ImageAttributes {
 public:
  ImageAttributes() = default;

  ImageAttributes* Clone() const { return new ImageAttributes(*this); }
  Status SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags = ColorMatrixFlagsDefault,
                        ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearColorMatrix(ColorAdjustType type = ColorAdjustTypeDefault);
  Status GetLastStatus() const;

  const std::optional<ColorMatrix>& matrix() const { return matrix_; }
  // The alpha factor when the matrix only scales alpha (the common fade), else nothing.
  std::optional<double> PureAlphaScale() const;

 private:
  std::optional<ColorMatrix> matrix_;
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
