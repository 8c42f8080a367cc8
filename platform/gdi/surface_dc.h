// A device context that draws straight onto a window's memory surface. The window layer makes
// one for BeginPaint/GetDC and releases it with EndPaint/ReleaseDC. The surface must outlive
// the device context; resizing the surface while the device context exists is allowed (each
// drawing call reads the surface's current size and pixels).
#pragma once

#include "platform/surface.h"
#include "platform/win_types.h"

namespace platform {

// Returns a device context with origin (0, 0), no clip and no saved states.
HDC CreateSurfaceDC(Surface* surface);
// Releases a device context made by CreateSurfaceDC; the surface is left as drawn.
void ReleaseSurfaceDC(HDC hdc);

}  // namespace platform
