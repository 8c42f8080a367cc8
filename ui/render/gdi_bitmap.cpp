#include "ui/render/gdi_bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi.h"

namespace ui {

GdiBitmap::~GdiBitmap() {
  if (bitmap_) DeleteObject(bitmap_);
}

void GdiBitmap::Forget() {
  bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

bool GdiBitmap::Init(HDC hdc, int width, int height, bool flipHeight) {
  if (bitmap_) DeleteObject(bitmap_);
  Forget();
  if (!hdc || width <= 0 || height <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = flipHeight ? -height : height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return false;
  BITMAP described{};
  GetObjectW(bitmap, sizeof(described), &described);
  bitmap_ = bitmap;
  bits_ = static_cast<BYTE*>(described.bmBits);
  width_ = width;
  height_ = height;
  return true;
}

void GdiBitmap::Clear() {
  if (bits_) std::memset(bits_, 0, static_cast<size_t>(width_) * height_ * 4);
}

HBITMAP GdiBitmap::DetachBitmap() {
  HBITMAP bitmap = bitmap_;
  Forget();
  return bitmap;
}

void GdiBitmap::ClearAlpha(const RECT& rect, int alpha) {
  if (!bits_) return;
  const int left = std::max<int>(rect.left, 0), right = std::min<int>(rect.right, width_);
  const int top = std::max<int>(rect.top, 0), bottom = std::min<int>(rect.bottom, height_);
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) {
    std::memset(bits_ + (static_cast<size_t>(y) * width_ + left) * 4, static_cast<BYTE>(alpha),
                static_cast<size_t>(right - left) * 4);
  }
}

void GdiBitmap::RestoreAlpha(const RECT& rect, const RECT& padding, int alpha) {
  if (!bits_) return;
  const int left = std::max<int>(rect.left, 0), right = std::min<int>(rect.right, width_);
  const int top = std::max<int>(rect.top, 0), bottom = std::min<int>(rect.bottom, height_);
  for (int y = top; y < bottom; ++y) {
    const bool rowInside = padding.top <= y && y < height_ - padding.bottom;
    for (int x = left; x < right; ++x) {
      if (!rowInside && !(padding.left <= x && x < width_ - padding.right)) continue;
      BYTE& a = bits_[(static_cast<size_t>(y) * width_ + x) * 4 + 3];
      a = (alpha != 0 && a == static_cast<BYTE>(alpha)) ? 0 : 255;
    }
  }
}

}  // namespace ui
