// A GDI+ region: everything (infinite), nothing, or the intersection of rectangles and paths.
// It serves as a clip for Graphics and for hit tests.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/gdiplus/graphics_path.h"

namespace Gdiplus {

class Region {
 public:
  Region();  // infinite
  explicit Region(const RectF& rect);
  explicit Region(const Rect& rect);
  explicit Region(const GraphicsPath* path);

  Region* Clone() const { return new Region(*this); }
  Status MakeInfinite();
  Status MakeEmpty();
  Status Intersect(const RectF& rect);
  Status Intersect(const Rect& rect);
  Status Intersect(const GraphicsPath* path);
  Status Intersect(const Region* region);
  BOOL IsEmpty(const Graphics* graphics = nullptr) const;
  BOOL IsInfinite(const Graphics* graphics = nullptr) const;
  BOOL IsVisible(REAL x, REAL y, const Graphics* graphics = nullptr) const;
  BOOL IsVisible(INT x, INT y, const Graphics* graphics = nullptr) const;
  Status GetLastStatus() const;

  // Intersects the context's clip with the region.
  void ClipTo(cairo_t* cr) const;

 private:
  bool infinite_ = true;
  bool empty_ = false;
  std::vector<GraphicsPath> parts_;  // all must contain a point for it to be inside
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
