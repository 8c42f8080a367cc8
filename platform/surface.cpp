/*
 * Keeps a block of 32-bit pixels in memory and writes it out as a PNG. Resize sets the dimensions
 * and the byte vector together, and the other methods index that vector on the strength of this.
 * Colours pass in and out as 32-bit numbers that are split into bytes by shifts, so the stored
 * order B, G, R, A does not depend on the machine's byte order.
 */
#include "platform/surface.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace platform {

Surface::Surface(int width, int height) { Resize(width, height); }

void Surface::Resize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  // assign overwrites the old contents too, so nothing of the earlier picture survives a resize.
  // The casts make the product size_t, beyond the range of int.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

void Surface::Clear(uint32_t premultipliedBgra) {
  for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    pixels_[i] = static_cast<uint8_t>(premultipliedBgra & 0xff);
    pixels_[i + 1] = static_cast<uint8_t>((premultipliedBgra >> 8) & 0xff);
    pixels_[i + 2] = static_cast<uint8_t>((premultipliedBgra >> 16) & 0xff);
    pixels_[i + 3] = static_cast<uint8_t>((premultipliedBgra >> 24) & 0xff);
  }
}

uint32_t Surface::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // With a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void Surface::SetPixel(int x, int y, uint32_t premultipliedArgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  p[0] = static_cast<uint8_t>(premultipliedArgb & 0xff);
  p[1] = static_cast<uint8_t>((premultipliedArgb >> 8) & 0xff);
  p[2] = static_cast<uint8_t>((premultipliedArgb >> 16) & 0xff);
  p[3] = static_cast<uint8_t>((premultipliedArgb >> 24) & 0xff);
}

bool Surface::WritePng(const std::string& path, std::string* error) const {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (width_ == 0 || height_ == 0) return fail("empty surface");
  // The deleter closes the file on every return below, the failing ones included.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return fail("cannot open " + path + " for writing");

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return fail("png_create_write_struct failed");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return fail("png_create_info_struct failed");
  }
  // Rows are converted to straight-alpha RGBA before libpng sees them.
  std::vector<uint8_t> row(static_cast<size_t>(width_) * 4);
  // libpng reports an error by jumping back here. The file and the row buffer are created before
  // this point, so the jump skips no destructor and both are released on return.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return fail("libpng failed while writing " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height_; ++y) {
    const uint8_t* src = pixels_.data() + static_cast<size_t>(y) * stride();
    for (int x = 0; x < width_; ++x) {
      const uint8_t b = src[x * 4], g = src[x * 4 + 1], r = src[x * 4 + 2], a = src[x * 4 + 3];
      auto unpremultiply = [a](uint8_t c) -> uint8_t {
        // Rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128. The result
        // fits a byte as long as no colour exceeds its alpha. Alpha 0 has no colour to recover and
        // would divide by zero.
        return a == 0 ? 0 : static_cast<uint8_t>((c * 255 + a / 2) / a);
      };
      row[x * 4] = unpremultiply(r);
      row[x * 4 + 1] = unpremultiply(g);
      row[x * 4 + 2] = unpremultiply(b);
      row[x * 4 + 3] = a;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace platform
