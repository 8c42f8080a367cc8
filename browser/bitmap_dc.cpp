#include "browser/bitmap_dc.h"

#include <cstring>

namespace comp {

bool BitmapDC::Init(HDC reference, int w, int h) {
  Reset();
  if (reference == nullptr || w <= 0 || h <= 0) return false;
  dc = CreateCompatibleDC(reference);
  if (dc == nullptr) return false;
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  header.bmiHeader.biWidth = w;
  header.bmiHeader.biHeight = -h;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 32;
  header.bmiHeader.biCompression = BI_RGB;
  header.bmiHeader.biSizeImage = static_cast<DWORD>(w) * static_cast<DWORD>(h) * 4;
  void* bits = nullptr;
  bitmap = CreateDIBSection(reference, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) {
    Reset();
    return false;
  }
  old_bitmap = SelectObject(dc, bitmap);
  GetObjectW(bitmap, sizeof info, &info);
  width = w;
  height = h;
  valid = true;
  std::memset(bits, 0, static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  return true;
}

void BitmapDC::Reset() {
  if (dc != nullptr && old_bitmap != nullptr) SelectObject(dc, old_bitmap);
  if (bitmap != nullptr) DeleteObject(bitmap);
  if (dc != nullptr) DeleteDC(dc);
  dc = nullptr;
  bitmap = nullptr;
  old_bitmap = nullptr;
  info = BITMAP{};
  valid = false;
}

}  // namespace comp
