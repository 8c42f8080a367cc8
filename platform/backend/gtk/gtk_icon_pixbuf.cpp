/*
 * Wraps the surface's bytes in a cairo image without copying them, then has GDK convert the
 * premultiplied ARGB32 into a new pixbuf, which the caller must unref.
 */
#include "platform/backend/gtk/gtk_icon_pixbuf.h"

#include <gdk/gdk.h>

namespace platform {

GdkPixbuf* PixbufOf(const Surface& pixels) {
  if (pixels.width() <= 0 || pixels.height() <= 0) return nullptr;
  // GDK only reads the surface while it converts it.
  cairo_surface_t* image =
      cairo_image_surface_create_for_data(const_cast<uint8_t*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                          pixels.width(), pixels.height(), pixels.stride());
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_surface(image, 0, 0, pixels.width(), pixels.height());
  cairo_surface_destroy(image);
  return pixbuf;
}

}  // namespace platform
