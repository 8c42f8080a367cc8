/*
 * Builds bitmaps from a size, a decoder or a GDI bitmap, and gives access to the pixels of the
 * active frame. Pixels are stored premultiplied at four bytes each, while Color values are
 * straight, so GetPixel and SetPixel convert between the two. Failures are recorded through Fail.
 */
#include "platform/gdiplus/bitmap.h"

#include <cstring>

#include "platform/gdi/gdi.h"

namespace Gdiplus {

namespace {

// Adding 127 rounds to nearest: alpha 128 turns a channel of 100 into 50.
uint32_t Premultiply(const Color& color) {
  const uint32_t a = color.GetA();
  auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (scale(color.GetR()) << 16) | (scale(color.GetG()) << 8) | scale(color.GetB());
}

}  // namespace

Bitmap::Bitmap(INT width, INT height, PixelFormat format) {
  // Sides of up to 32768 pixels are accepted; a refused size leaves no frame behind.
  if (width <= 0 || height <= 0 || width > (1 << 15) || height > (1 << 15)) {
    Fail(InvalidParameter);
    return;
  }
  frames_.emplace_back(width, height);
  pixelFormat_ = format;
}

Bitmap::Bitmap(const WCHAR* fileName, BOOL) { LoadFile(fileName); }

Bitmap::Bitmap(IStream* stream, BOOL) { LoadStream(stream); }

Bitmap::Bitmap(HBITMAP bitmap, HPALETTE) {
  BITMAP info{};
  // A handle that is not a bitmap fails the size test, and a bitmap without directly readable
  // pixels has null bmBits.
  if (GetObjectW(bitmap, sizeof(info), &info) != sizeof(info) || !info.bmBits) {
    Fail(InvalidParameter);
    return;
  }
  platform::Surface copy(info.bmWidth, info.bmHeight);
  std::memcpy(copy.data(), info.bmBits, static_cast<size_t>(copy.stride()) * copy.height());
  // Byte 3 of each pixel is its alpha; setting it to 255 makes the copy opaque whatever the source
  // held there.
  for (size_t i = 3; i < static_cast<size_t>(copy.stride()) * copy.height(); i += 4)
    copy.data()[i] = 0xFF;
  frames_.push_back(std::move(copy));
  pixelFormat_ = PixelFormat32bppRGB;
}

Bitmap* Bitmap::FromFile(const WCHAR* fileName, BOOL useIcm) {
  return new Bitmap(fileName, useIcm);
}

Bitmap* Bitmap::FromStream(IStream* stream, BOOL useIcm) { return new Bitmap(stream, useIcm); }

Bitmap* Bitmap::FromHBITMAP(HBITMAP bitmap, HPALETTE palette) {
  return new Bitmap(bitmap, palette);
}

Status Bitmap::GetHBITMAP(const Color&, HBITMAP* bitmap) const {
  const platform::Surface* pixels = CurrentPixels();
  // The output is cleared before the remaining checks, so a failed call leaves a null handle.
  if (!bitmap) return Fail(InvalidParameter);
  *bitmap = nullptr;
  if (!pixels) return Fail(InvalidParameter);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = pixels->width();
  // The negative height makes the section top-down like the surface, which lets one memcpy move
  // all rows. This relies on the surface stride being width * 4.
  info.bmiHeader.biHeight = -pixels->height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP made = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!made) return Fail(OutOfMemory);
  std::memcpy(bits, pixels->data(), static_cast<size_t>(pixels->stride()) * pixels->height());
  *bitmap = made;
  return Ok;
}

Bitmap* Bitmap::Clone(const Rect& rect, PixelFormat format) const {
  return Clone(rect.X, rect.Y, rect.Width, rect.Height, format);
}

Bitmap* Bitmap::Clone(INT x, INT y, INT width, INT height, PixelFormat format) const {
  const platform::Surface* pixels = CurrentPixels();
  // The rectangle may touch the image edge: in an image 10 wide, x 6 with width 4 passes and width
  // 5 fails.
  if (!pixels || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > pixels->width() ||
      y + height > pixels->height()) {
    Fail(InvalidParameter);
    return nullptr;
  }
  // The format is only recorded on the copy; the pixels are copied as they are. The caller owns
  // the result.
  auto* copy = new Bitmap(width, height, format);
  platform::Surface& to = copy->frames_[0];
  for (INT row = 0; row < height; ++row) {
    std::memcpy(to.data() + static_cast<size_t>(row) * to.stride(),
                pixels->data() + static_cast<size_t>(y + row) * pixels->stride() + x * 4,
                static_cast<size_t>(width) * 4);
  }
  copy->palette_ = palette_;
  copy->paletteFlags_ = paletteFlags_;
  return copy;
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
  const platform::Surface* pixels = CurrentPixels();
  if (!color || !pixels || x < 0 || y < 0 || x >= pixels->width() || y >= pixels->height()) {
    return Fail(InvalidParameter);
  }
  const uint32_t p = pixels->PixelAt(x, y);
  const uint32_t a = p >> 24;
  // Undoes the premultiplication with rounding: alpha 128 and stored 50 give 100 again. Alpha 0
  // has no colour to recover and would divide by zero, so it gives 0.
  auto straight = [a](uint32_t c) { return a == 0 ? 0u : (c * 255 + a / 2) / a; };
  *color =
      Color(static_cast<BYTE>(a), static_cast<BYTE>(straight((p >> 16) & 0xFF)),
            static_cast<BYTE>(straight((p >> 8) & 0xFF)), static_cast<BYTE>(straight(p & 0xFF)));
  return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color) {
  platform::Surface* pixels = CurrentPixels();
  if (!pixels || x < 0 || y < 0 || x >= pixels->width() || y >= pixels->height()) {
    return Fail(InvalidParameter);
  }
  // Low alpha loses colour: a channel of 100 at alpha 1 is stored as 0 and reads back as 0.
  pixels->SetPixel(x, y, Premultiply(color));
  return Ok;
}

}  // namespace Gdiplus
