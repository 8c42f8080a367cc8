// An affine transform; every operation is prepended (applies to points first).
#pragma once

#include "base/support_weak_callback.h"
#include "platform/win_types.h"

namespace ui {

class IMatrix : public base::SupportWeakCallback {
 public:
  virtual void Translate(int offsetX, int offsetY) = 0;
  virtual void Scale(int scaleX, int scaleY) = 0;
  // Degrees, clockwise on the screen.
  virtual void Rotate(float angle) = 0;
  virtual void RotateAt(float angle, const POINT& center) = 0;
};

}  // namespace ui
