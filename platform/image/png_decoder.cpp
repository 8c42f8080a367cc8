/*
 * Decodes a PNG with libpng's simplified API into one premultiplied frame and records how the file
 * stored its colours. libpng delivers plain RGBA, which hides the stored depth and palette, so
 * these are read from the raw chunks instead. Decode checks the header, lets libpng parse it,
 * judges the size, notes the format and only then reads the pixels. On failure the output may be
 * partly filled, and ImageDecoder empties it.
 */
#include "platform/image/png_decoder.h"

#include <png.h>

#include <vector>

#include "platform/image/pixel_rows.h"

namespace platform::image {

namespace {

uint32_t ReadBigEndian(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// The palette of an indexed file from its PLTE and tRNS chunks, as 0xAARRGGBB entries.
std::vector<uint32_t> ReadPalette(const uint8_t* data, size_t size) {
  std::vector<uint32_t> palette;
  // Starts behind the 8-byte signature. Each chunk takes 12 bytes besides its body: length, type
  // and checksum of 4 bytes each.
  size_t at = 8;
  while (at + 12 <= size) {
    const uint32_t length = ReadBigEndian(data + at);
    // The loop condition guarantees at least 12 bytes here, so the subtraction cannot wrap. A
    // chunk that runs past the end stops the walk, and the colours found so far are kept.
    if (length > size - at - 12) break;
    const std::string type(reinterpret_cast<const char*>(data) + at + 4, 4);
    const uint8_t* body = data + at + 8;
    if (type == "PLTE") {
      for (uint32_t i = 0; i + 3 <= length && palette.size() < 256; i += 3) {
        palette.push_back(0xFF000000u | (static_cast<uint32_t>(body[i]) << 16) |
                          (static_cast<uint32_t>(body[i + 1]) << 8) | body[i + 2]);
      }
    } else if (type == "tRNS") {
      // tRNS may be shorter than the palette; the entries it does not reach stay opaque.
      for (uint32_t i = 0; i < length && i < palette.size(); ++i) {
        palette[i] = (palette[i] & 0x00FFFFFFu) | (static_cast<uint32_t>(body[i]) << 24);
      }
    } else if (type == "IDAT") {
      break;  // both chunks come before the image data
    }
    at += 12 + static_cast<size_t>(length);
  }
  return palette;
}

}  // namespace

bool PngDecoder::Decode(const uint8_t* data, size_t size, DecodedImage* out, std::string* error) {
  // The header chunk comes first: signature (8), length (4), "IHDR", width, height, bit depth,
  // colour type.
  if (size < 8 + 8 + 13 || std::string(reinterpret_cast<const char*>(data) + 12, 4) != "IHDR") {
    *error = "PNG without header chunk";
    return false;
  }
  const int bitDepth = data[24];
  const int colourType = data[25];

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    *error = std::string("PNG header: ") + image.message;
    return false;
  }
  // The raw header must agree with libpng's size, since depth and colour type are taken from those
  // same raw bytes.
  if (!AcceptableSize(image.width, image.height) || image.width != ReadBigEndian(data + 16) ||
      image.height != ReadBigEndian(data + 20)) {
    png_image_free(&image);
    *error = "PNG size not supported";
    return false;
  }
  // Must be read before image.format is overwritten with the requested output format below.
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->indexed = colourType == PNG_COLOR_TYPE_PALETTE;
  if (out->indexed) {
    // Depths are reported as 1, 4 or 8 only, so a 2-bit file counts as 4.
    out->bitsPerPixel = bitDepth <= 1 ? 1 : bitDepth <= 4 ? 4 : 8;
    out->palette = ReadPalette(data, size);
    for (uint32_t entry : out->palette) out->paletteHasAlpha |= (entry >> 24) != 0xFF;
  } else {
    // Colour types with an alpha channel, or a tRNS chunk on grey or RGB, decode with alpha.
    out->alphaChannel = alpha;
    out->bitsPerPixel = alpha ? 32 : 24;
  }

  // Asks for 8-bit straight RGBA whatever the file holds. PNG_IMAGE_SIZE depends on this format,
  // so it has to be set before the buffer is sized.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, which the single running pointer below relies on.
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    *error = std::string("PNG data: ") + image.message;
    png_image_free(&image);
    return false;
  }
  Surface frame(out->width, out->height);
  const uint8_t* p = rgba.data();
  for (int y = 0; y < out->height; ++y) {
    for (int x = 0; x < out->width; ++x, p += 4) PutStraight(frame, x, y, p[0], p[1], p[2], p[3]);
  }
  out->frames.push_back(std::move(frame));
  return true;
}

}  // namespace platform::image
