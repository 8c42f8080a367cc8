// Helpers shared by the decoders: size limits and straight-to-premultiplied pixel writing.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace platform::image {

// Whether a decoded size is usable: positive, at most ImageDecoder::kMaxSide per side, and
// `frames` surfaces of it stay within ImageDecoder::kMaxPixels.
bool AcceptableSize(int64_t width, int64_t height, int64_t frames = 1);

// Writes a straight-alpha colour as a premultiplied pixel.
void PutStraight(Surface& surface, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace platform::image
