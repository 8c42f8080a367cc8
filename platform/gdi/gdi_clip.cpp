// Region objects and the clip region of device contexts.
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_region.h"
#include "platform/gdi/handle_table.h"

using platform::gdi::DeviceContext;
using platform::gdi::GdiObject;
using platform::gdi::GdiRegion;
using platform::gdi::HandleTable;

namespace {

// Callers take a null result to mean that the handle is no live region, and report their own error
// value.
GdiRegion* FindRegion(HRGN region) {
  return HandleTable::GetInstance().FindAs<GdiRegion>(region, OBJ_REGION);
}

// From here on the table holds the region, and DeleteObject on the returned handle frees it.
HRGN Register(GdiRegion* region) {
  return static_cast<HRGN>(HandleTable::GetInstance().Add(region));
}

// The DC's current clip; when it has none, the whole of its pixels.
cairo_region_t* CurrentClipOrAll(const DeviceContext& dc) {
  // The result is a new region in both branches. The caller must either destroy it or pass it on
  // to SetClip.
  if (dc.clip()) return cairo_region_copy(dc.clip());
  const platform::Surface* target = dc.target();
  cairo_rectangle_int_t all{0, 0, target ? target->width() : 0, target ? target->height() : 0};
  return cairo_region_create_rectangle(&all);
}

// A DC without a clip region is reported as one plain rectangle, matching the region that
// CurrentClipOrAll builds for it.
int ClipKind(const DeviceContext& dc) {
  return dc.clip() ? platform::gdi::RegionComplexity(dc.clip()) : SIMPLEREGION;
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return Register(new GdiRegion(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight) {
  return Register(GdiRegion::RoundRect({left, top, right, bottom}, ellipseWidth, ellipseHeight));
}

// The destination may also be one of the sources, because Combine finishes its result before
// replacing the old contents.
int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode) {
  GdiRegion* out = FindRegion(dest);
  GdiRegion* a = FindRegion(source1);
  // RGN_COPY uses only the first source, so the second handle may be null; the first stands in to
  // pass the check below.
  GdiRegion* b = mode == RGN_COPY ? a : FindRegion(source2);
  if (!out || !a || !b) return ERROR;
  return out->Combine(a->region(), b->region(), mode) ? out->Complexity() : ERROR;
}

int GetRgnBox(HRGN region, LPRECT box) {
  GdiRegion* found = FindRegion(region);
  if (!found || !box) return ERROR;
  *box = found->Box();
  return found->Complexity();
}

BOOL PtInRegion(HRGN region, int x, int y) {
  GdiRegion* found = FindRegion(region);
  return found && cairo_region_contains_point(found->region(), x, y) ? TRUE : FALSE;
}

// Moves the region object alone. A DC into which it was selected earlier keeps its clip in place,
// since selection stores a copy.
BOOL OffsetRgn(HRGN region, int dx, int dy) {
  GdiRegion* found = FindRegion(region);
  if (!found) return FALSE;
  cairo_region_translate(found->region(), dx, dy);
  return TRUE;
}

int SelectClipRgn(HDC hdc, HRGN region) { return ExtSelectClipRgn(hdc, region, RGN_COPY); }

int ExtSelectClipRgn(HDC hdc, HRGN region, int mode) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  if (!dc) return ERROR;
  // A null region is meaningful only with RGN_COPY, where it removes the clip and makes the whole
  // surface drawable again.
  if (!region) {
    if (mode != RGN_COPY) return ERROR;
    dc->SetClip(nullptr);
    return SIMPLEREGION;
  }
  GdiRegion* found = FindRegion(region);
  if (!found) return ERROR;
  cairo_region_t* current = CurrentClipOrAll(*dc);
  // The combination runs on a local region, so a bad mode leaves the DC's clip as it was.
  GdiRegion result(current);
  cairo_region_destroy(current);
  // For a copy the new region is the first operand; otherwise it is the current clip. RGN_DIFF
  // thus yields the current clip minus the given region.
  if (!result.Combine(mode == RGN_COPY ? found->region() : result.region(), found->region(),
                      mode)) {
    return ERROR;
  }
  // The DC gets a copy of its own, as the local result is destroyed on return and the caller may
  // delete the region it passed in.
  dc->SetClip(cairo_region_copy(result.region()));
  return ClipKind(*dc);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  if (!dc) return ERROR;
  // The arguments are logical and clips are kept in device pixels, so the origin is subtracted:
  // left 30 with origin 10 becomes 20.
  const POINT origin = dc->origin();
  GdiRegion rect(RECT{left - origin.x, top - origin.y, right - origin.x, bottom - origin.y});
  cairo_region_t* clip = CurrentClipOrAll(*dc);
  cairo_region_intersect(clip, rect.region());
  // The region is handed over to the DC here, so it must not be destroyed in this function.
  dc->SetClip(clip);
  return ClipKind(*dc);
}

int GetClipBox(HDC hdc, LPRECT box) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  if (!dc || !box) return ERROR;
  cairo_region_t* clip = CurrentClipOrAll(*dc);
  cairo_rectangle_int_t extents;
  cairo_region_get_extents(clip, &extents);
  const int kind = platform::gdi::RegionComplexity(clip);
  cairo_region_destroy(clip);
  // Device extents go back to logical coordinates by adding the origin, the reverse of
  // IntersectClipRect.
  const POINT origin = dc->origin();
  *box = {extents.x + origin.x, extents.y + origin.y, extents.x + extents.width + origin.x,
          extents.y + extents.height + origin.y};
  return kind;
}

// Returns -1 for a bad handle, 0 when the DC has no clip, which leaves the region untouched, and 1
// after copying the clip into it.
int GetClipRgn(HDC hdc, HRGN region) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  GdiRegion* out = FindRegion(region);
  if (!dc || !out) return -1;
  if (!dc->clip()) return 0;
  out->Combine(dc->clip(), dc->clip(), RGN_COPY);
  return 1;
}
