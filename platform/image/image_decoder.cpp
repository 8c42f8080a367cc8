/*
 * Chooses a decoder by comparing the leading bytes with known signatures, then applies one size
 * check to whatever it produced. The decoders write into the caller's image and a local reason, so
 * they need no null check for the reason. Every failure ends in the same block, which empties the
 * image again.
 */
#include "platform/image/image_decoder.h"

#include <cstring>

#include "platform/image/bmp_decoder.h"
#include "platform/image/gif_decoder.h"
#include "platform/image/jpeg_decoder.h"
#include "platform/image/pixel_rows.h"
#include "platform/image/png_decoder.h"

namespace platform::image {

namespace {

bool StartsWith(const uint8_t* data, size_t size, const char* signature, size_t length) {
  return size >= length && std::memcmp(data, signature, length) == 0;
}

}  // namespace

bool ImageDecoder::Decode(const uint8_t* data, size_t size, DecodedImage* out, std::string* error) {
  *out = DecodedImage();
  std::string reason;
  bool ok = false;
  if (!data || size == 0) {
    reason = "no image data";
  } else if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) {
    ok = PngDecoder::Decode(data, size, out, &reason);
  } else if (StartsWith(data, size, "\xFF\xD8\xFF", 3)) {
    ok = JpegDecoder::Decode(data, size, out, &reason);
  } else if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6)) {
    ok = GifDecoder::Decode(data, size, out, &reason);
  } else if (StartsWith(data, size, "BM", 2)) {
    ok = BmpDecoder::Decode(data, size, out, &reason);
  } else {
    reason = "unknown image format";
  }
  // All frames count together: 1000 x 1000 pixels pass with 33 frames, as 33554432 / 33 is
  // 1016800, but fail with 34, where the share is 986895.
  if (ok && (out->frames.empty() ||
             !AcceptableSize(out->width, out->height, static_cast<int64_t>(out->frames.size())))) {
    ok = false;
    reason = "image has no usable size";
  }
  if (!ok) {
    *out = DecodedImage();
    if (error) *error = reason;
  }
  return ok;
}

}  // namespace platform::image
