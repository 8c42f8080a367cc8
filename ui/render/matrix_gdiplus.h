// A matrix over a GDI+ matrix; every operation is prepended.
#pragma once

#include "platform/gdiplus/gdiplus.h"
#include "ui/render/i_matrix.h"

namespace ui {

class Matrix_Gdiplus : public IMatrix {
 public:
  void Translate(int offsetX, int offsetY) override;
  void Scale(int scaleX, int scaleY) override;
  void Rotate(float angle) override;
  // Translate by the centre, rotate, translate back (all prepended): a turn about the centre.
  void RotateAt(float angle, const POINT& center) override;

  const Gdiplus::Matrix* GetMatrix() const { return &matrix_; }

 private:
  Gdiplus::Matrix matrix_;
};

}  // namespace ui
