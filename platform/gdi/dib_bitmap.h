// A 32-bit top-down DIB section: premultiplied BGRA pixels that the caller may write directly.
#pragma once

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_types.h"
#include "platform/surface.h"

namespace platform::gdi {

class DibBitmap : public GdiObject {
 public:
  DibBitmap(int width, int height) : GdiObject(OBJ_BITMAP), pixels_(width, height) {}

  Surface& pixels() { return pixels_; }
  const Surface& pixels() const { return pixels_; }

  // Number of device contexts it is selected into; such a bitmap cannot be deleted.
  int selections = 0;

  void Describe(BITMAP* out) const;

 private:
  Surface pixels_;
};

}  // namespace platform::gdi
