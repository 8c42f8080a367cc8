// Decoder of GIF files from memory into premultiplied BGRA.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image/decoded_image.h"

namespace platform::image {

class GifDecoder {
 public:
  [[nodiscard]] static bool Decode(const uint8_t* data, size_t size, DecodedImage* out,
                                   std::string* error);
};

}  // namespace platform::image
