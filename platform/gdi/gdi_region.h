// A region in device pixels: a set of rectangles kept by cairo's region arithmetic.
#pragma once

#include <cairo.h>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_types.h"

namespace platform::gdi {

class GdiRegion : public GdiObject {
 public:
  GdiRegion();  // empty
  explicit GdiRegion(const RECT& rect);
  explicit GdiRegion(const cairo_region_t* copyFrom);
  ~GdiRegion() override;

  // A rounded rectangle covering x in [left, right - 1) and y in [top, bottom - 1), with corner
  // ellipses of the given size, built row by row.
  static GdiRegion* RoundRect(const RECT& rect, int ellipseWidth, int ellipseHeight);

  cairo_region_t* region() const { return region_; }
  // Replaces the contents by (a mode b), one of the RGN_* modes; false for a bad mode.
  bool Combine(const cairo_region_t* a, const cairo_region_t* b, int mode);
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Complexity() const;
  RECT Box() const;

 private:
  cairo_region_t* region_;
};

// The kind of a cairo region as GDI reports it.
int RegionComplexity(const cairo_region_t* region);

}  // namespace platform::gdi
