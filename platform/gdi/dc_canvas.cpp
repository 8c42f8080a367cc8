/*
 * Lets cairo draw straight into a surface's memory, without a copy, so the pixels must outlive the
 * canvas. The DC constructor opens the pixels, then clips, then shifts the origin; when there is
 * nothing to draw on, the context stays null and callers must check for that.
 */
#include "platform/gdi/dc_canvas.h"

#include "platform/gdi/device_context.h"

namespace platform::gdi {

cairo_surface_t* DcCanvas::Wrap(Surface& pixels, bool ignoreAlpha) {
  return cairo_image_surface_create_for_data(pixels.data(),
                                             ignoreAlpha ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                             pixels.width(), pixels.height(), pixels.stride());
}

void DcCanvas::Open(Surface& pixels) {
  if (pixels.width() <= 0 || pixels.height() <= 0) return;
  surface_ = Wrap(pixels);
  cr_ = cairo_create(surface_);
}

DcCanvas::DcCanvas(Surface& pixels) { Open(pixels); }

DcCanvas::DcCanvas(const DeviceContext& dc) {
  Surface* pixels = dc.target();
  if (!pixels) return;
  Open(*pixels);
  if (!cr_) return;
  if (const cairo_region_t* clip = dc.clip()) {
    const int count = cairo_region_num_rectangles(clip);
    for (int i = 0; i < count; ++i) {
      cairo_rectangle_int_t r;
      cairo_region_get_rectangle(clip, i, &r);
      // The rectangles are gathered into one path and clipped once. Clipping to each in turn would
      // leave only their intersection.
      cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    }
    cairo_clip(cr_);  // an empty region leaves nothing drawable, as it should
  }
  const POINT origin = dc.origin();
  // Comes after the clip, whose region is in device pixels. With origin (10, 20), the logical
  // point (10, 20) lands on pixel (0, 0).
  cairo_translate(cr_, -origin.x, -origin.y);
}

DcCanvas::~DcCanvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) {
    // Completes pending drawing so that code reading the pixels directly sees it.
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
  }
}

}  // namespace platform::gdi
