// What the screen shows under a window as it is shown, kept for a display without a
// compositor: there the window's translucent pixels are blended over it, as a compositor
// would blend them over what lies below (a dialog's dimmed surround would otherwise be black).
// Event thread only.
#pragma once

#include <gtk/gtk.h>

#include "platform/win_types.h"

namespace platform {

class GtkBackdrop {
 public:
  GtkBackdrop() = default;
  ~GtkBackdrop();
  GtkBackdrop(const GtkBackdrop&) = delete;
  GtkBackdrop& operator=(const GtkBackdrop&) = delete;

  // Takes the screen's pixels under `rect` (screen coordinates) when `screen` has no
  // compositor; with one, there is nothing to keep.
  void Capture(GdkScreen* screen, const RECT& rect);
  void Forget();
  // Paints the kept pixels in window coordinates; false when there are none.
  bool Paint(cairo_t* cr) const;

 private:
  cairo_surface_t* surface_ = nullptr;
  int left_ = 0;  // where the kept pixels start, in window coordinates
  int top_ = 0;
};

}  // namespace platform
