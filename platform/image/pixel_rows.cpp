/*
 * Holds the size limit and the alpha conversion that the decoders share.
 */
#include "platform/image/pixel_rows.h"

#include "platform/image/image_decoder.h"

namespace platform::image {

// Dividing the limit by the frame count avoids a product that could overflow; frames > 0 is tested
// before the division.
bool AcceptableSize(int64_t width, int64_t height, int64_t frames) {
  return width > 0 && height > 0 && width <= ImageDecoder::kMaxSide &&
         height <= ImageDecoder::kMaxSide && frames > 0 &&
         width * height <= ImageDecoder::kMaxPixels / frames;
}

void PutStraight(Surface& surface, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
  auto premultiply = [a](uint8_t c) { return static_cast<uint32_t>((c * a + 127) / 255); };
  surface.SetPixel(x, y,
                   (static_cast<uint32_t>(a) << 24) | (premultiply(r) << 16) |
                       (premultiply(g) << 8) | premultiply(b));
}

}  // namespace platform::image
