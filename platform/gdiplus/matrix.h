// A 3x2 affine matrix (GDI+ Matrix) over cairo's matrix. Operations are prepended by default:
// the new operation applies to points before the existing transform.
#pragma once

#include <cairo.h>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Matrix {
 public:
  Matrix();
  Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);

  Matrix* Clone() const;
  Status Reset();
  Status Translate(REAL offsetX, REAL offsetY, MatrixOrder order = MatrixOrderPrepend);
  Status Scale(REAL scaleX, REAL scaleY, MatrixOrder order = MatrixOrderPrepend);
  // Degrees, clockwise on the y-down screen.
  Status Rotate(REAL angle, MatrixOrder order = MatrixOrderPrepend);
  Status RotateAt(REAL angle, const PointF& center, MatrixOrder order = MatrixOrderPrepend);
  Status Multiply(const Matrix* other, MatrixOrder order = MatrixOrderPrepend);
  Status Invert();
  Status TransformPoints(PointF* points, INT count = 1) const;
  Status TransformPoints(Point* points, INT count = 1) const;
  Status GetElements(REAL* elements) const;  // m11, m12, m21, m22, dx, dy
  BOOL IsIdentity() const;
  Status GetLastStatus() const;

  const cairo_matrix_t& cairo() const { return matrix_; }

 private:
  Status Combine(const cairo_matrix_t& operation, MatrixOrder order);

  cairo_matrix_t matrix_;
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
