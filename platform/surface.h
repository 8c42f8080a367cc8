// A window's or a bitmap's memory surface: 32-bit, top-down, premultiplied BGRA with
// stride = width * 4. The same layout serves GDI-style blits, GDI+-style drawing (cairo's
// ARGB32 on little-endian machines) and presentation by a display back end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height);

  // Resizes and clears to transparent black. Negative sizes become 0.
  void Resize(int width, int height);
  void Clear(uint32_t premultipliedBgra = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return width_ * 4; }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }

  // Pixel as 0xAARRGGBB (premultiplied); 0 outside the surface.
  uint32_t PixelAt(int x, int y) const;
  void SetPixel(int x, int y, uint32_t premultipliedArgb);

  // Writes the surface as a straight-alpha RGBA PNG. Returns false with a reason on failure.
  [[nodiscard]] bool WritePng(const std::string& path, std::string* error = nullptr) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace platform
