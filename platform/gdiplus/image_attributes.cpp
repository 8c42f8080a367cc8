/*
 * Holds at most one colour matrix, copied from the caller, and tells whether it does nothing but
 * scale alpha.
 */
#include "platform/gdiplus/image_attributes.h"

namespace Gdiplus {

Status ImageAttributes::SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags,
                                       ColorAdjustType type) {
  if (!matrix || flags != ColorMatrixFlagsDefault ||
      (type != ColorAdjustTypeDefault && type != ColorAdjustTypeBitmap)) {
    return lastStatus_ = InvalidParameter;
  }
  matrix_ = *matrix;
  return Ok;
}

Status ImageAttributes::ClearColorMatrix(ColorAdjustType) {
  matrix_.reset();
  return Ok;
}

Status ImageAttributes::GetLastStatus() const {
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

// No matrix counts as a factor of 1. Otherwise the other 24 cells must equal the identity exactly:
// changing only m[3][3] to 0.5 gives 0.5, while an added offset gives nothing.
std::optional<double> ImageAttributes::PureAlphaScale() const {
  if (!matrix_) return 1.0;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      if (row == 3 && column == 3) continue;
      const REAL expected = row == column ? 1.0f : 0.0f;
      if (matrix_->m[row][column] != expected) return std::nullopt;
    }
  }
  return matrix_->m[3][3];
}

}  // namespace Gdiplus
