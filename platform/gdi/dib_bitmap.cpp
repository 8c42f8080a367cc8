/*
 * Describes a bitmap to callers as 32-bit pixels, with a pointer to the live pixels rather than a
 * copy.
 */
#include "platform/gdi/dib_bitmap.h"

namespace platform::gdi {

void DibBitmap::Describe(BITMAP* out) const {
  out->bmType = 0;
  out->bmWidth = pixels_.width();
  out->bmHeight = pixels_.height();
  out->bmWidthBytes = pixels_.stride();
  out->bmPlanes = 1;
  out->bmBitsPixel = 32;
  out->bmBits = const_cast<uint8_t*>(pixels_.data());
}

}  // namespace platform::gdi
