// Decodes PNG, JPEG, GIF (all frames) and BMP files from memory, chosen by the file's
// signature. Every decoder checks the data's bounds; bad data gives false and a reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image/decoded_image.h"

namespace platform::image {

class ImageDecoder {
 public:
  // Images past this many pixels per side, or past this many decoded pixels over all their
  // frames (128 MiB of surfaces), are refused instead of allocated.
  static constexpr int kMaxSide = 16384;
  static constexpr int64_t kMaxPixels = int64_t{1} << 25;

  [[nodiscard]] static bool Decode(const uint8_t* data, size_t size, DecodedImage* out,
                                   std::string* error);
};

}  // namespace platform::image
