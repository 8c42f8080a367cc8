// A GDI+ pen: colour, width in world units, caps, join and dash style.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Brush;

class Pen {
 public:
  explicit Pen(const Color& color, REAL width = 1.0f);
  // Strokes with a copy of the brush (a gradient along the line, for example) instead of a
  // colour.
  explicit Pen(const Brush* brush, REAL width = 1.0f);

  Pen* Clone() const;
  Status SetWidth(REAL width);
  REAL GetWidth() const { return width_; }
  Status SetColor(const Color& color);
  Status GetColor(Color* color) const;
  Status SetStartCap(LineCap cap);
  Status SetEndCap(LineCap cap);
  Status SetDashCap(DashCap cap);
  LineCap GetStartCap() const { return startCap_; }
  LineCap GetEndCap() const { return endCap_; }
  DashCap GetDashCap() const { return dashCap_; }
  Status SetLineJoin(LineJoin join);
  LineJoin GetLineJoin() const { return join_; }
  Status SetDashStyle(DashStyle style);
  DashStyle GetDashStyle() const { return dashStyle_; }
  Status GetLastStatus() const;

  // Sets the cairo context's source and stroke parameters for this pen.
  void Apply(cairo_t* cr) const;

 private:
  Color color_;
  std::shared_ptr<const Brush> brush_;  // the pen's own copy, shared by its clones
  REAL width_;
  LineCap startCap_ = LineCapFlat;
  LineCap endCap_ = LineCapFlat;
  DashCap dashCap_ = DashCapFlat;
  LineJoin join_ = LineJoinMiter;
  DashStyle dashStyle_ = DashStyleSolid;
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
