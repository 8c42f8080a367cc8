/*
 * Reads an uncompressed BMP, paletted or direct colour, into a single frame. Decode checks header,
 * size and format, finds the channel masks or the palette, makes sure the rows lie inside the
 * data, and only then allocates the frame and converts it pixel by pixel. A failure returns false
 * with a message and leaves the output image untouched, since that is filled at the very end.
 */
#include "platform/image/bmp_decoder.h"

#include <cstdlib>
#include <vector>

#include "platform/image/pixel_rows.h"

namespace platform::image {

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

// Puts little-endian bytes together one by one, so neither the alignment of p nor the host's byte
// order matters.
uint32_t U32(const uint8_t* p) {
  return p[0] | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Extracts a channel by its mask and scales it to 8 bits.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
  // A zero mask has no set bit for the loop to find and would lead to a division by zero.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  const uint64_t max = mask >> shift;  // masks may be up to 32 bits wide
  // Adding max / 2 rounds to the nearest value. For a 5-bit channel max is 31, so 16 becomes (16 *
  // 255 + 15) / 31 = 132.
  return static_cast<uint8_t>(((static_cast<uint64_t>((pixel & mask) >> shift)) * 255u + max / 2) /
                              max);
}

}  // namespace

bool BmpDecoder::Decode(const uint8_t* data, size_t size, DecodedImage* out, std::string* error) {
  if (size < 14 + 40) {
    *error = "BMP too short";
    return false;
  }
  const uint32_t pixelOffset = U32(data + 10);
  const uint8_t* header = data + 14;
  const uint32_t headerSize = U32(header);
  if (headerSize < 40 || headerSize > size - 14) {
    *error = "BMP header not supported";
    return false;
  }
  const int64_t width = static_cast<int32_t>(U32(header + 4));
  const int64_t rawHeight = static_cast<int32_t>(U32(header + 8));
  const int bits = U16(header + 14);
  const uint32_t compression = U32(header + 16);
  // A negative height marks rows stored from top to bottom.
  const bool topDown = rawHeight < 0;
  // In 64 bits even the lowest 32-bit height can be negated without overflow.
  const int64_t height = std::llabs(rawHeight);
  if (!AcceptableSize(width, height)) {
    *error = "BMP size not supported";
    return false;
  }
  const bool paletted = bits == 1 || bits == 4 || bits == 8;
  if (!(paletted || bits == 16 || bits == 24 || bits == 32) ||
      !(compression == kBiRgb || (compression == kBiBitfields && (bits == 16 || bits == 32)))) {
    *error = "BMP format not supported";
    return false;
  }

  uint32_t red = 0x00FF0000, green = 0x0000FF00, blue = 0x000000FF, alpha = 0;
  if (bits == 16) red = 0x7C00, green = 0x03E0, blue = 0x001F;
  if (compression == kBiBitfields) {
    // The masks follow a 40-byte header, or sit inside a larger one.
    const size_t masksAt = 14 + 40;
    if (masksAt + 12 > size) {
      *error = "BMP masks missing";
      return false;
    }
    red = U32(data + masksAt), green = U32(data + masksAt + 4), blue = U32(data + masksAt + 8);
    // A header of 56 bytes ends at 14 + 56 = 70, just where this fourth mask ends, so the header
    // size check covers the read.
    if (headerSize >= 56) alpha = U32(data + masksAt + 12);
  }

  std::vector<uint32_t> palette;
  if (paletted) {
    const uint32_t used = U32(header + 32);
    // A count of 0, or one too large for the bit depth, means a full palette: 16 entries at 4
    // bits.
    const size_t count = used == 0 || used > (1u << bits) ? (1u << bits) : used;
    const size_t paletteAt = 14 + static_cast<size_t>(headerSize);
    if (paletteAt + count * 4 > size) {
      *error = "BMP palette truncated";
      return false;
    }
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* entry = data + paletteAt + i * 4;
      palette.push_back(0xFF000000u | (static_cast<uint32_t>(entry[2]) << 16) |
                        (static_cast<uint32_t>(entry[1]) << 8) | entry[0]);
    }
  }

  // Rows are padded to 4 bytes: 5 pixels at 24 bits make 120 bits, (120 + 31) / 32 = 4 words, so
  // 16 bytes.
  const size_t rowBytes = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  // The offset is tested first so that the subtraction cannot wrap.
  if (pixelOffset > size || rowBytes * static_cast<size_t>(height) > size - pixelOffset) {
    *error = "BMP pixel data truncated";
    return false;
  }
  Surface frame(static_cast<int>(width), static_cast<int>(height));
  for (int y = 0; y < height; ++y) {
    const int fileRow = topDown ? y : static_cast<int>(height) - 1 - y;
    const uint8_t* row = data + pixelOffset + static_cast<size_t>(fileRow) * rowBytes;
    for (int x = 0; x < width; ++x) {
      if (paletted) {
        const int perByte = 8 / bits;
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0.
        const int shift = (perByte - 1 - x % perByte) * bits;
        const size_t index = (row[x / perByte] >> shift) & ((1u << bits) - 1);
        // The palette may be shorter than the indices can reach; such pixels become opaque black.
        const uint32_t argb = index < palette.size() ? palette[index] : 0xFF000000u;
        frame.SetPixel(x, y, argb);
        continue;
      }
      uint32_t pixel = 0;
      if (bits == 16) pixel = U16(row + x * 2);
      if (bits == 24) pixel = row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16);
      if (bits == 32) pixel = U32(row + x * 4);
      // Without an alpha mask Channel would return 0, so the pixel is made opaque explicitly.
      PutStraight(frame, x, y, Channel(pixel, red), Channel(pixel, green), Channel(pixel, blue),
                  alpha ? Channel(pixel, alpha) : 0xFF);
    }
  }
  out->width = frame.width();
  out->height = frame.height();
  out->bitsPerPixel = bits;
  out->indexed = paletted;
  out->alphaChannel = alpha != 0;
  out->palette = std::move(palette);
  out->frames.push_back(std::move(frame));
  return true;
}

}  // namespace platform::image
