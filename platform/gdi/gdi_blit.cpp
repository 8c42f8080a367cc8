// BitBlt, StretchBlt and AlphaBlend over cairo.
#include <cstring>
#include <vector>

#include "platform/gdi/dc_canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/scaled_paint.h"

using platform::Surface;
using platform::gdi::DcCanvas;
using platform::gdi::DeviceContext;
using platform::gdi::GdiObject;
using platform::gdi::HandleTable;

namespace {

// What the three public blits differ in, so that one routine can serve them all. They fill it by
// position, so a change in field order must be carried into each initializer.
struct BlitRequest {
  int x, y, width, height;                          // destination, logical
  int sourceX, sourceY, sourceWidth, sourceHeight;  // source, logical
  cairo_operator_t op;
  double alpha;
  bool sourceAlpha;    // false: the source's alpha bytes are ignored (treated as opaque)
  bool smooth;         // filter when scaling
  bool requireInside;  // the source rectangle must lie within the source pixels
};

// Returns FALSE for an unknown DC, an empty or negative rectangle, or a DC without pixels, before
// anything is drawn. Mirroring through negative sizes is therefore not available.
BOOL Blit(HDC destHdc, HDC sourceHdc, const BlitRequest& r) {
  DeviceContext* dest = DeviceContext::FromHandle(destHdc);
  DeviceContext* source = DeviceContext::FromHandle(sourceHdc);
  if (!dest || !source || r.width <= 0 || r.height <= 0 || r.sourceWidth <= 0 ||
      r.sourceHeight <= 0) {
    return FALSE;
  }
  Surface* sourcePixels = source->target();
  if (!sourcePixels || !dest->target()) return FALSE;
  // The source is read straight from its surface, so its window origin is subtracted here: sourceX
  // 15 with origin 10 reads from column 5. The destination rectangle stays logical.
  const int sx = r.sourceX - source->origin().x;
  const int sy = r.sourceY - source->origin().y;
  // With a source 100 pixels wide, sx 60 and sourceWidth 50 end at 110, so the call fails instead
  // of being cut to fit.
  if (r.requireInside && (sx < 0 || sy < 0 || sx + r.sourceWidth > sourcePixels->width() ||
                          sy + r.sourceHeight > sourcePixels->height())) {
    return FALSE;
  }

  // Copying within one surface: take the source rectangle out first.
  Surface snapshot;
  Surface* from = sourcePixels;
  int fromX = sx, fromY = sy;
  // Painting a surface onto itself could read pixels the same blit has already overwritten. The
  // copy holds just the source rectangle, hence the reset of the start position to 0, 0.
  if (sourcePixels == dest->target()) {
    snapshot.Resize(r.sourceWidth, r.sourceHeight);
    for (int row = 0; row < r.sourceHeight; ++row) {
      for (int col = 0; col < r.sourceWidth; ++col) {
        snapshot.SetPixel(col, row, sourcePixels->PixelAt(sx + col, sy + row));
      }
    }
    from = &snapshot;
    fromX = fromY = 0;
  }

  DcCanvas canvas(*dest);
  cairo_t* cr = canvas.cr();
  if (!cr) return FALSE;
  cairo_surface_t* whole = DcCanvas::Wrap(*from, !r.sourceAlpha);
  cairo_set_operator(cr, r.op);
  // Scaling follows from the two rectangles: equal sizes copy one to one, different ones stretch.
  platform::gdi::PaintScaled(
      cr, whole, {double(fromX), double(fromY), double(r.sourceWidth), double(r.sourceHeight)},
      {double(r.x), double(r.y), double(r.width), double(r.height)}, r.smooth, r.alpha);
  cairo_surface_destroy(whole);
  return TRUE;
}

}  // namespace

// Source and destination share one size, so there is nothing to filter. The SOURCE operator
// replaces destination pixels, alpha included, rather than blending.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
  if (rop != SRCCOPY) return FALSE;
  return Blit(dest, source,
              {x, y, width, height, sourceX, sourceY, width, height, CAIRO_OPERATOR_SOURCE, 1.0,
               true, false, false});
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
  if (rop != SRCCOPY) return FALSE;
  DeviceContext* dc = DeviceContext::FromHandle(dest);
  // The filter is chosen by the destination's stretch mode, and only HALFTONE smooths. A null DC
  // just gives false here, as Blit rejects it afterwards.
  const bool smooth = dc && dc->stretch_mode() == HALFTONE;
  return Blit(dest, source,
              {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight,
               CAIRO_OPERATOR_SOURCE, 1.0, true, smooth, false});
}

// The constant alpha scales the whole source: 255 gives 1.0, 128 about 0.5. Without AC_SRC_ALPHA
// the source counts as opaque before that factor applies. This is the one blit that demands a
// source rectangle inside the surface.
BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, BLENDFUNCTION blend) {
  if (blend.BlendOp != AC_SRC_OVER || blend.BlendFlags != 0) return FALSE;
  return Blit(
      dest, source,
      {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, CAIRO_OPERATOR_OVER,
       blend.SourceConstantAlpha / 255.0, (blend.AlphaFormat & AC_SRC_ALPHA) != 0, true, true});
}
