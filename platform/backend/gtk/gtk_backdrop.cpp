/*
 * Copies the root window's pixels into a cairo surface and paints them back on request. Capture
 * first drops the previous copy, so each of its early returns leaves nothing kept and Paint
 * returns false. The surface belongs to this object and is released by Forget, which the
 * destructor also calls.
 */
#include "platform/backend/gtk/gtk_backdrop.h"

#include <algorithm>

namespace platform {

GtkBackdrop::~GtkBackdrop() { Forget(); }

void GtkBackdrop::Capture(GdkScreen* screen, const RECT& rect) {
  Forget();
  if (gdk_screen_is_composited(screen)) return;
  GdkWindow* root = gdk_screen_get_root_window(screen);
  // Only the part of the window that lies on the screen has pixels below it.
  const int left = std::max<int>(rect.left, 0);
  const int top = std::max<int>(rect.top, 0);
  const int right = std::min<int>(rect.right, gdk_window_get_width(root));
  const int bottom = std::min<int>(rect.bottom, gdk_window_get_height(root));
  if (right <= left || bottom <= top) return;
  GdkPixbuf* pixels = gdk_pixbuf_get_from_window(root, left, top, right - left, bottom - top);
  if (pixels == nullptr) return;
  surface_ = gdk_cairo_surface_create_from_pixbuf(pixels, 1, nullptr);
  g_object_unref(pixels);
  // For a window at x = -30 the copy starts at screen x 0, so left_ = 0 - (-30) = 30.
  left_ = left - rect.left;
  top_ = top - rect.top;
}

void GtkBackdrop::Forget() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  surface_ = nullptr;
}

bool GtkBackdrop::Paint(cairo_t* cr) const {
  if (surface_ == nullptr) return false;
  cairo_set_source_surface(cr, surface_, left_, top_);
  cairo_paint(cr);
  return true;
}

}  // namespace platform
