// Where drawing left ink: the pixels with any alpha, their bounds and strength.
#pragma once

#include <algorithm>
#include <cstdint>

namespace drawing_test {

struct Ink {
  int count = 0;
  int strong = 0;  // alpha of at least 128
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int maxAlpha = 0;
};

// The ink of the columns from `fromX` on; pixelAt(x, y) gives a premultiplied 0xAARRGGBB.
template <typename PixelAt>
Ink InkIn(int width, int height, PixelAt pixelAt, int fromX = 0) {
  Ink ink;
  for (int y = 0; y < height; ++y) {
    for (int x = std::max(fromX, 0); x < width; ++x) {
      const int alpha = static_cast<int>(static_cast<uint32_t>(pixelAt(x, y)) >> 24);
      if (alpha == 0) continue;
      ++ink.count;
      if (alpha >= 128) ++ink.strong;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = std::max(ink.bottom, y + 1);
      ink.maxAlpha = std::max(ink.maxAlpha, alpha);
    }
  }
  return ink;
}

}  // namespace drawing_test
