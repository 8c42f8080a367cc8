/*
 * Wraps a cairo matrix, with the operations that build a transform going through Combine, which
 * checks the order and multiplies on the chosen side. A rejected call leaves the matrix unchanged
 * and records InvalidParameter, which stays until GetLastStatus reads and clears it. Points are
 * transformed in place.
 */
#include "platform/gdiplus/matrix.h"

#include <cmath>

namespace Gdiplus {

Matrix::Matrix() { cairo_matrix_init_identity(&matrix_); }

Matrix::Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  cairo_matrix_init(&matrix_, m11, m12, m21, m22, dx, dy);
}

Matrix* Matrix::Clone() const { return new Matrix(*this); }

Status Matrix::Reset() {
  cairo_matrix_init_identity(&matrix_);
  return Ok;
}

// Example: after a translation by 10 in x, a prepended scale by 2 sends x = 1 to 12 (scaled, then
// moved), while an appended one sends it to 22 (moved, then scaled).
Status Matrix::Combine(const cairo_matrix_t& operation, MatrixOrder order) {
  if (order != MatrixOrderPrepend && order != MatrixOrderAppend)
    return lastStatus_ = InvalidParameter;
  cairo_matrix_t result;
  // cairo_matrix_multiply(r, a, b) applies a first, then b.
  if (order == MatrixOrderPrepend) {
    cairo_matrix_multiply(&result, &operation, &matrix_);
  } else {
    cairo_matrix_multiply(&result, &matrix_, &operation);
  }
  matrix_ = result;
  return Ok;
}

Status Matrix::Translate(REAL offsetX, REAL offsetY, MatrixOrder order) {
  cairo_matrix_t operation;
  cairo_matrix_init_translate(&operation, offsetX, offsetY);
  return Combine(operation, order);
}

Status Matrix::Scale(REAL scaleX, REAL scaleY, MatrixOrder order) {
  cairo_matrix_t operation;
  cairo_matrix_init_scale(&operation, scaleX, scaleY);
  return Combine(operation, order);
}

Status Matrix::Rotate(REAL angle, MatrixOrder order) {
  cairo_matrix_t operation;
  cairo_matrix_init_rotate(&operation, angle * M_PI / 180.0);
  return Combine(operation, order);
}

Status Matrix::RotateAt(REAL angle, const PointF& center, MatrixOrder order) {
  cairo_matrix_t operation;
  // cairo's in-place calls put each new step before the earlier ones, so these read from the
  // bottom up: centre to origin, turn, move back. Around (10, 10) by 90 degrees, (11, 10) goes to
  // (10, 11).
  cairo_matrix_init_translate(&operation, center.X, center.Y);
  cairo_matrix_rotate(&operation, angle * M_PI / 180.0);
  cairo_matrix_translate(&operation, -center.X, -center.Y);
  return Combine(operation, order);
}

Status Matrix::Multiply(const Matrix* other, MatrixOrder order) {
  if (!other) return lastStatus_ = InvalidParameter;
  return Combine(other->matrix_, order);
}

Status Matrix::Invert() {
  // Inverting a copy keeps the matrix as it was when it has no inverse, for example after a scale
  // by 0.
  cairo_matrix_t inverse = matrix_;
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return lastStatus_ = InvalidParameter;
  matrix_ = inverse;
  return Ok;
}

Status Matrix::TransformPoints(PointF* points, INT count) const {
  if (!points || count < 0) return lastStatus_ = InvalidParameter;
  for (INT i = 0; i < count; ++i) {
    double x = points[i].X, y = points[i].Y;
    cairo_matrix_transform_point(&matrix_, &x, &y);
    points[i] = PointF(static_cast<REAL>(x), static_cast<REAL>(y));
  }
  return Ok;
}

Status Matrix::TransformPoints(Point* points, INT count) const {
  if (!points || count < 0) return lastStatus_ = InvalidParameter;
  for (INT i = 0; i < count; ++i) {
    double x = points[i].X, y = points[i].Y;
    cairo_matrix_transform_point(&matrix_, &x, &y);
    // Rounds to the nearest integer with halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    points[i] = Point(static_cast<INT>(std::lround(x)), static_cast<INT>(std::lround(y)));
  }
  return Ok;
}

Status Matrix::GetElements(REAL* elements) const {
  if (!elements) return lastStatus_ = InvalidParameter;
  // m12 is cairo's yx and m21 its xy, the same order the six-value constructor passes.
  const double values[6] = {matrix_.xx, matrix_.yx, matrix_.xy, matrix_.yy, matrix_.x0, matrix_.y0};
  for (int i = 0; i < 6; ++i) elements[i] = static_cast<REAL>(values[i]);
  return Ok;
}

BOOL Matrix::IsIdentity() const {
  // The comparison is exact, so a rotation by 360 degrees, whose sine is not quite 0 in floating
  // point, does not count as identity.
  return matrix_.xx == 1 && matrix_.yx == 0 && matrix_.xy == 0 && matrix_.yy == 1 &&
                 matrix_.x0 == 0 && matrix_.y0 == 0
             ? TRUE
             : FALSE;
}

Status Matrix::GetLastStatus() const {
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

}  // namespace Gdiplus
