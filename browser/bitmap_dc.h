// A memory device context with a 32-bit top-down bitmap selected: the page image of an
// off-screen browser view. UI thread.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_types.h"

namespace comp {

struct BitmapDC {
  BitmapDC() = default;
  BitmapDC(const BitmapDC&) = delete;
  BitmapDC& operator=(const BitmapDC&) = delete;
  ~BitmapDC() { Reset(); }

  // Makes a zero-filled bitmap of the size compatible with `reference`; false, leaving it
  // invalid, for a null reference, an empty size or a bitmap that cannot be made.
  bool Init(HDC reference, int w, int h);
  // Frees the bitmap; width and height stay.
  void Reset();
  bool IsValid() const { return valid && dc != nullptr && bitmap != nullptr; }
  // Whether it holds a bitmap of exactly this size.
  bool Fits(int w, int h) const { return IsValid() && width == w && height == h; }

  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old_bitmap = nullptr;
  BITMAP info{};
  int width = 0;
  int height = 0;
  bool valid = false;
};

}  // namespace comp
