// The DIB section behind a render context: 32-bit BGRA, width x 4 bytes per row, and the
// alpha bookkeeping that layered windows need.
#pragma once

#include "ui/render/i_bitmap.h"

namespace ui {

class GdiBitmap : public IBitmap {
 public:
  GdiBitmap() = default;
  ~GdiBitmap() override;
  GdiBitmap(const GdiBitmap&) = delete;
  GdiBitmap& operator=(const GdiBitmap&) = delete;

  bool Init(HDC hdc, int width, int height, bool flipHeight = true) override;
  void Clear() override;
  HBITMAP DetachBitmap() override;
  HBITMAP GetBitmap() override { return bitmap_; }
  BYTE* GetBits() override { return bits_; }
  int GetWidth() override { return width_; }
  int GetHeight() override { return height_; }
  // Every byte of the pixels in rect (clipped to the bitmap) becomes alpha.
  void ClearAlpha(const RECT& rect, int alpha) override;
  // Outside the padding's corner areas: an alpha byte equal to a non-zero alpha becomes 0, any
  // other becomes 255.
  void RestoreAlpha(const RECT& rect, const RECT& padding, int alpha) override;

 private:
  void Forget();

  HBITMAP bitmap_ = nullptr;
  BYTE* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace ui
