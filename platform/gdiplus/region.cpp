/*
 * Keeps a region as a list of paths whose intersection is the region, plus one flag for
 * "everything" and one for "nothing". The rectangle and region overloads of Intersect turn
 * non-empty input into paths and pass them to the path overload, which appends them. No geometry
 * is worked out at that point; hit tests and clipping walk the list instead.
 */
#include "platform/gdiplus/region.h"

namespace Gdiplus {

Region::Region() = default;

Region::Region(const RectF& rect) { Intersect(rect); }

Region::Region(const Rect& rect) { Intersect(rect); }

Region::Region(const GraphicsPath* path) { Intersect(path); }

Status Region::MakeInfinite() {
  infinite_ = true;
  empty_ = false;
  parts_.clear();
  return Ok;
}

Status Region::MakeEmpty() {
  infinite_ = false;
  empty_ = true;
  parts_.clear();
  return Ok;
}

Status Region::Intersect(const RectF& rect) {
  if (rect.Width <= 0 || rect.Height <= 0) return MakeEmpty();
  GraphicsPath path;
  path.AddRectangle(rect);
  return Intersect(&path);
}

Status Region::Intersect(const Rect& rect) {
  return Intersect(RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y),
                         static_cast<REAL>(rect.Width), static_cast<REAL>(rect.Height)));
}

Status Region::Intersect(const GraphicsPath* path) {
  if (!path) return lastStatus_ = InvalidParameter;
  // Nothing intersected with a path is still nothing, so no part is stored.
  if (empty_) return Ok;
  infinite_ = false;
  parts_.push_back(*path);
  return Ok;
}

Status Region::Intersect(const Region* region) {
  if (!region) return lastStatus_ = InvalidParameter;
  if (region->empty_) return MakeEmpty();
  // An infinite region has no parts, so intersecting with it changes nothing.
  for (const GraphicsPath& part : region->parts_) Intersect(&part);
  return Ok;
}

BOOL Region::IsEmpty(const Graphics*) const { return empty_ ? TRUE : FALSE; }

BOOL Region::IsInfinite(const Graphics*) const { return infinite_ ? TRUE : FALSE; }

BOOL Region::IsVisible(REAL x, REAL y, const Graphics*) const {
  if (empty_) return FALSE;
  // With no parts, as in an infinite region, the loop is skipped and the point counts as inside.
  for (const GraphicsPath& part : parts_) {
    if (!part.IsVisible(x, y)) return FALSE;
  }
  return TRUE;
}

BOOL Region::IsVisible(INT x, INT y, const Graphics* graphics) const {
  return IsVisible(static_cast<REAL>(x), static_cast<REAL>(y), graphics);
}

Status Region::GetLastStatus() const {
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

void Region::ClipTo(cairo_t* cr) const {
  if (infinite_) return;
  if (empty_) {
    // Clipping to an empty path leaves nothing drawable; a leftover current path would open an
    // area.
    cairo_new_path(cr);
    cairo_clip(cr);
    return;
  }
  for (const GraphicsPath& part : parts_) {
    part.AppendTo(cr);
    // Intersects with the clip so far and clears the path, so that the parts do not merge into
    // one.
    cairo_clip(cr);
  }
}

}  // namespace Gdiplus
