/*
 * Clips the wanted source rectangle to the real pixels, wraps that piece in a cairo pattern, and
 * maps it into the part of the destination it belongs to. A partly outside source therefore keeps
 * its scale and position instead of being stretched.
 */
#include "platform/gdi/scaled_paint.h"

#include <algorithm>
#include <cmath>

namespace platform::gdi {

void PaintScaled(cairo_t* cr, cairo_surface_t* source, const PixelRect& from, const PixelRect& to,
                 bool smooth, double alpha) {
  if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
  // Only the part of the source rectangle that holds pixels can be cut out.
  const int sourceWidth = cairo_image_surface_get_width(source);
  const int sourceHeight = cairo_image_surface_get_height(source);
  const double left = std::max(0.0, from.x), top = std::max(0.0, from.y);
  const double right = std::min<double>(sourceWidth, from.x + from.width);
  const double bottom = std::min<double>(sourceHeight, from.y + from.height);
  if (right <= left || bottom <= top) return;

  cairo_surface_t* piece =
      cairo_surface_create_for_rectangle(source, left, top, right - left, bottom - top);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(piece);
  const double scaleX = from.width / to.width, scaleY = from.height / to.height;
  // An unscaled copy to whole coordinates needs no filtering, so nearest keeps its pixels sharp
  // even when smooth is asked for.
  const bool exact =
      scaleX == 1 && scaleY == 1 && std::floor(to.x) == to.x && std::floor(to.y) == to.y;
  cairo_pattern_set_filter(pattern, smooth && !exact ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // Destination user space -> piece space.
  cairo_matrix_t matrix;
  // Cairo applies the last call first: subtract to, scale, then add the offset of from within the
  // piece.
  cairo_matrix_init_translate(&matrix, from.x - left, from.y - top);
  cairo_matrix_scale(&matrix, scaleX, scaleY);
  cairo_matrix_translate(&matrix, -to.x, -to.y);
  cairo_pattern_set_matrix(pattern, &matrix);

  // The destination covers only where the cut-out source maps to.
  const double destLeft = to.x + (left - from.x) / scaleX;
  const double destTop = to.y + (top - from.y) / scaleY;
  cairo_save(cr);
  cairo_rectangle(cr, destLeft, destTop, (right - left) / scaleX, (bottom - top) / scaleY);
  cairo_clip(cr);
  cairo_set_source(cr, pattern);
  if (alpha >= 1.0) {
    cairo_paint(cr);
  } else {
    cairo_paint_with_alpha(cr, alpha);
  }
  // Drops the added clip and the source along with it.
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(piece);
}

}  // namespace platform::gdi
