// A decoded image file: premultiplied BGRA frames of one size, the frame delays of an
// animation, and the pixel-format facts of the file's own header.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace platform::image {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<Surface> frames;
  // One delay per frame in hundredths of a second; empty for a still image.
  std::vector<uint32_t> frameDelays;
  // True for formats that come as several frames along time (animated GIF).
  bool animated = false;

  // From the header: bits per pixel as stored, whether the format carries an alpha channel,
  // whether it is palette based and whether its palette has a transparent entry.
  int bitsPerPixel = 32;
  bool alphaChannel = false;
  bool indexed = false;
  bool paletteHasAlpha = false;
  std::vector<uint32_t> palette;  // 0xAARRGGBB entries of an indexed image
};

}  // namespace platform::image
