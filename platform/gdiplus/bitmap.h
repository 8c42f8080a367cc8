// A GDI+ bitmap: an image made empty at a size, decoded from a file or stream, or copied from
// a GDI bitmap; it converts back to a GDI DIB section.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/gdiplus/image.h"

LAUNCHER_DECLARE_HANDLE(HPALETTE);

namespace Gdiplus {

class Bitmap : public Image {
 public:
  Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
  explicit Bitmap(const WCHAR* fileName, BOOL useEmbeddedColorManagement = FALSE);
  explicit Bitmap(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
  // A copy of a 32-bit DIB section; like GDI+ the copy has no alpha (PixelFormat32bppRGB).
  Bitmap(HBITMAP bitmap, HPALETTE palette);

  static Bitmap* FromFile(const WCHAR* fileName, BOOL useEmbeddedColorManagement = FALSE);
  static Bitmap* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
  static Bitmap* FromHBITMAP(HBITMAP bitmap, HPALETTE palette);

  // A new top-down 32-bit DIB section with the active frame's premultiplied pixels. The alpha
  // channel is kept, since callers blend with it; the background colour is not blended in.
  Status GetHBITMAP(const Color& background, HBITMAP* bitmap) const;
  // A new single-frame bitmap of a rectangle of the active frame; null when the rectangle is
  // not inside the image.
  Bitmap* Clone(const Rect& rect, PixelFormat format) const;
  Bitmap* Clone(INT x, INT y, INT width, INT height, PixelFormat format) const;
  Status GetPixel(INT x, INT y, Color* color) const;
  Status SetPixel(INT x, INT y, const Color& color);
};

}  // namespace Gdiplus
