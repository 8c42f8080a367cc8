/*
 * Keeps sets of device pixels as cairo regions, one owned by each object. Constructors build or
 * copy a region, RoundRect assembles one from single-pixel rows, and Combine swaps in a newly
 * computed one. The region pointer is never null between calls, so the destructor and the queries
 * use it unchecked.
 */
#include "platform/gdi/gdi_region.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::gdi {

namespace {

// Converts edges to position and size: {10, 20, 30, 50} becomes x 10, y 20, width 20, height 30.
// Reversed edges give an empty rectangle instead of being swapped.
cairo_rectangle_int_t ToCairo(const RECT& rect) {
  cairo_rectangle_int_t out{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  if (out.width < 0 || out.height < 0) out = {0, 0, 0, 0};
  return out;
}

}  // namespace

int RegionComplexity(const cairo_region_t* region) {
  const int count = cairo_region_num_rectangles(region);
  return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

GdiRegion::GdiRegion() : GdiObject(OBJ_REGION), region_(cairo_region_create()) {}

GdiRegion::GdiRegion(const RECT& rect) : GdiObject(OBJ_REGION) {
  const cairo_rectangle_int_t r = ToCairo(rect);
  region_ = r.width > 0 && r.height > 0 ? cairo_region_create_rectangle(&r) : cairo_region_create();
}

GdiRegion::GdiRegion(const cairo_region_t* copyFrom)
    : GdiObject(OBJ_REGION), region_(cairo_region_copy(copyFrom)) {}

GdiRegion::~GdiRegion() { cairo_region_destroy(region_); }

GdiRegion* GdiRegion::RoundRect(const RECT& rect, int ellipseWidth, int ellipseHeight) {
  const int left = rect.left, top = rect.top;
  const int right = rect.right - 1, bottom = rect.bottom - 1;
  if (right <= left || bottom <= top) return new GdiRegion();
  // The radii are limited to half of each side, so opposite corners meet at most in the middle.
  const double rx = std::min(std::abs(ellipseWidth), right - left) / 2.0;
  const double ry = std::min(std::abs(ellipseHeight), bottom - top) / 2.0;
  std::vector<cairo_rectangle_int_t> rows;
  rows.reserve(static_cast<size_t>(bottom - top));
  for (int y = top; y < bottom; ++y) {
    // Each row is measured at its centre. For {0, 0, 11, 11} with a 4 by 4 ellipse, both radii are
    // 2: row 0 has dy 1.5, which gives inset 1 and covers x 1 to 8, while row 1 rounds to inset 0.
    const double yc = y + 0.5;
    double dy = 0;
    if (yc < top + ry) dy = top + ry - yc;
    if (yc > bottom - ry) dy = yc - (bottom - ry);
    int inset = 0;
    if (ry > 0 && rx > 0 && dy > 0) {
      const double t = std::min(1.0, dy / ry);
      inset = static_cast<int>(std::lround(rx - rx * std::sqrt(1.0 - t * t)));
    }
    if (right - inset > left + inset)
      rows.push_back({left + inset, y, right - left - 2 * inset, 1});
  }
  auto* out = new GdiRegion();
  // The constructor already made an empty region, which must be released before the pointer is
  // replaced.
  cairo_region_destroy(out->region_);
  out->region_ = cairo_region_create_rectangles(rows.data(), static_cast<int>(rows.size()));
  return out;
}

bool GdiRegion::Combine(const cairo_region_t* a, const cairo_region_t* b, int mode) {
  // Working on a copy lets either operand be this object's own region, and keeps the old contents
  // if the mode is bad or cairo fails.
  cairo_region_t* result = cairo_region_copy(a);
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  switch (mode) {
    case RGN_AND:
      status = cairo_region_intersect(result, b);
      break;
    case RGN_OR:
      status = cairo_region_union(result, b);
      break;
    case RGN_XOR:
      status = cairo_region_xor(result, b);
      break;
    case RGN_DIFF:
      status = cairo_region_subtract(result, b);
      break;
    case RGN_COPY:
      break;
    default:
      cairo_region_destroy(result);
      return false;
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_region_destroy(result);
    return false;
  }
  cairo_region_destroy(region_);
  region_ = result;
  return true;
}

int GdiRegion::Complexity() const { return RegionComplexity(region_); }

RECT GdiRegion::Box() const {
  cairo_rectangle_int_t extents;
  cairo_region_get_extents(region_, &extents);
  // Right and bottom are exclusive, as in the RECT constructor.
  return {extents.x, extents.y, extents.x + extents.width, extents.y + extents.height};
}

}  // namespace platform::gdi
