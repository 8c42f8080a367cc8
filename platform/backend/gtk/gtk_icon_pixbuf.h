// An icon's pixels as the straight-alpha RGBA pixbuf that GTK's icon calls take.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/surface.h"

namespace platform {

// A new reference; null for an empty surface.
GdkPixbuf* PixbufOf(const Surface& pixels);

}  // namespace platform
