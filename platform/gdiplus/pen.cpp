/*
 * Collects stroke settings and writes them into a cairo context in Apply. The setters only store
 * values, so a change shows at the next Apply. The minimum width depends on the context's
 * transform, so that transform must be set before Apply is called.
 */
#include "platform/gdiplus/pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdiplus/brush.h"

namespace Gdiplus {

Pen::Pen(const Color& color, REAL width) : color_(color), width_(width) {}

Pen::Pen(const Brush* brush, REAL width) : width_(width) {
  if (brush) {
    // The pen owns this clone, so the caller keeps ownership of the brush it passed.
    brush_.reset(brush->Clone());
  } else {
    lastStatus_ = InvalidParameter;
  }
}

Pen* Pen::Clone() const { return new Pen(*this); }

Status Pen::SetWidth(REAL width) {
  width_ = width;
  return Ok;
}

Status Pen::SetColor(const Color& color) {
  color_ = color;
  return Ok;
}

Status Pen::GetColor(Color* color) const {
  if (!color) return lastStatus_ = InvalidParameter;
  *color = color_;
  return Ok;
}

Status Pen::SetStartCap(LineCap cap) {
  startCap_ = cap;
  return Ok;
}

Status Pen::SetEndCap(LineCap cap) {
  endCap_ = cap;
  return Ok;
}

Status Pen::SetDashCap(DashCap cap) {
  dashCap_ = cap;
  return Ok;
}

Status Pen::SetLineJoin(LineJoin join) {
  join_ = join;
  return Ok;
}

Status Pen::SetDashStyle(DashStyle style) {
  if (style < DashStyleSolid || style > DashStyleCustom) return lastStatus_ = InvalidParameter;
  dashStyle_ = style;
  return Ok;
}

Status Pen::GetLastStatus() const {
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

void Pen::Apply(cairo_t* cr) const {
  // A brush may yield no pattern, as a gradient without direction does; the stroke then falls back
  // to color_.
  cairo_pattern_t* pattern = brush_ ? brush_->CreatePattern() : nullptr;
  if (pattern) {
    cairo_set_source(cr, pattern);
    // cairo_set_source holds its own reference, so the one from CreatePattern is released here.
    cairo_pattern_destroy(pattern);
  } else {
    cairo_set_source_rgba(cr, color_.GetR() / 255.0, color_.GetG() / 255.0, color_.GetB() / 255.0,
                          color_.GetA() / 255.0);
  }
  // A pen thinner than a pixel still draws one pixel wide, as GDI+ does.
  double width = std::max(static_cast<double>(width_), 1.0);
  // Measures one user unit in device pixels. At scale 0.5 the length is 0.5, so the minimum width
  // becomes 2 user units, or one pixel. A transform that collapses the x axis gives 0, and the
  // check below then avoids dividing by it.
  double dx = 1, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  if (dx != 0 || dy != 0) width = std::max(static_cast<double>(width_), 1.0 / std::hypot(dx, dy));
  cairo_set_line_width(cr, width);
  // cairo has one cap for both ends; the start cap decides.
  switch (startCap_) {
    case LineCapSquare:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
      break;
    case LineCapRound:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      break;
    default:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      break;
  }
  switch (join_) {
    case LineJoinBevel:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
      break;
    case LineJoinRound:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      break;
    default:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
      break;
  }
  std::vector<double> dashes;
  switch (dashStyle_) {
    case DashStyleDash:
      dashes = {3, 1};
      break;
    case DashStyleDot:
      dashes = {1, 1};
      break;
    case DashStyleDashDot:
      dashes = {3, 1, 1, 1};
      break;
    case DashStyleDashDotDot:
      dashes = {3, 1, 1, 1, 1, 1};
      break;
    default:
      break;
  }
  // Dash lengths count in pen widths: at width 4, {3, 1} becomes 12 on and 4 off. The widened
  // width is used, so thin pens keep their proportions.
  for (double& dash : dashes) dash *= width;
  // An empty list turns dashing off, which also clears a pattern left in the context by an earlier
  // pen.
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
}

}  // namespace Gdiplus
