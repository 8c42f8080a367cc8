// Paints a rectangle of source pixels into a destination rectangle, scaled, with a filter and
// a constant alpha. The source rectangle is cut out exactly and its edges are padded, so
// filtering never pulls in pixels from outside it (nine-grid pieces stay clean).
#pragma once

#include <cairo.h>

namespace platform::gdi {

struct PixelRect {
  double x, y, width, height;
};

// Paints within the context's current clip; the operator is the context's.
void PaintScaled(cairo_t* cr, cairo_surface_t* source, const PixelRect& from, const PixelRect& to,
                 bool smooth, double alpha);

}  // namespace platform::gdi
