// A cairo context on a device context's pixels with the DC's clip and window origin applied,
// so user-space coordinates are the DC's logical coordinates. Made for one drawing call (or one
// GDI+ graphics object) and flushed when it goes.
#pragma once

#include <cairo.h>

#include "platform/surface.h"

namespace platform::gdi {

class DeviceContext;

class DcCanvas {
 public:
  explicit DcCanvas(const DeviceContext& dc);
  // A canvas on bare pixels, without clip or origin.
  explicit DcCanvas(Surface& pixels);
  ~DcCanvas();
  DcCanvas(const DcCanvas&) = delete;
  DcCanvas& operator=(const DcCanvas&) = delete;

  // Null when the DC has nothing to draw on.
  cairo_t* cr() const { return cr_; }

  // A cairo image surface over the pixels (ARGB32, or RGB24 to ignore the alpha bytes).
  static cairo_surface_t* Wrap(Surface& pixels, bool ignoreAlpha = false);

 private:
  void Open(Surface& pixels);

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace platform::gdi
