// Small image files made in memory with the encoders' own libraries, for decoder and drawing
// tests.
#pragma once

#include <gif_lib.h>
#include <png.h>
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/com/stream.h"
#include "platform/gdiplus/gdiplus.h"

namespace fixtures {

using Bytes = std::vector<uint8_t>;

// format: a PNG_FORMAT_* value; pixels laid out as that format wants, rows packed.
inline Bytes EncodePng(int width, int height, uint32_t format, const void* pixels,
                       const void* colormap = nullptr, int colormapEntries = 0) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  image.colormap_entries = static_cast<png_uint_32>(colormapEntries);
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap);
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap)) return {};
  out.resize(size);
  return out;
}

inline Bytes EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uint8_t*>(rgb.data()) + info.next_scanline * width * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes out(buffer, buffer + size);
  free(buffer);
  return out;
}

struct GifFrame {
  std::vector<uint8_t> indices;  // width * height of the screen
  int delay;                     // hundredths of a second
  int transparentIndex;          // -1: none
  bool interlaced = false;       // rows stored in the four interlace passes
};

inline int WriteToVector(GifFileType* file, const GifByteType* data, int length) {
  auto* out = static_cast<Bytes*>(file->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

// A GIF of the frames over one global palette of 0xRRGGBB colours.
inline Bytes EncodeGif(int width, int height, const std::vector<uint32_t>& palette,
                       const std::vector<GifFrame>& frames) {
  Bytes out;
  int error = 0;
  GifFileType* file = EGifOpen(&out, WriteToVector, &error);
  std::vector<GifColorType> colours;
  for (uint32_t c : palette) {
    colours.push_back({static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                       static_cast<GifByteType>(c)});
  }
  int bits = 1;
  while ((1 << bits) < static_cast<int>(colours.size())) ++bits;
  colours.resize(1u << bits);
  ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
  EGifSetGifVersion(file, true);
  EGifPutScreenDesc(file, width, height, bits, 0, map);
  for (const GifFrame& frame : frames) {
    GraphicsControlBlock control{
        DISPOSAL_UNSPECIFIED, false, frame.delay,
        frame.transparentIndex < 0 ? NO_TRANSPARENT_COLOR : frame.transparentIndex};
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    EGifPutImageDesc(file, 0, 0, width, height, frame.interlaced, nullptr);
    std::vector<int> rows;
    if (frame.interlaced) {
      const int first[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass) {
        for (int y = first[pass]; y < height; y += step[pass]) rows.push_back(y);
      }
    } else {
      for (int y = 0; y < height; ++y) rows.push_back(y);
    }
    for (int y : rows) {
      EGifPutLine(file, const_cast<GifByteType*>(frame.indices.data() + y * width), width);
    }
  }
  EGifCloseFile(file, &error);
  GifFreeMapObject(map);
  return out;
}

inline void Put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A bottom-up 24-bit BMP of 0xRRGGBB pixels given top row first.
inline Bytes EncodeBmp24(int width, int height, const std::vector<uint32_t>& pixels) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 14 + 40 + rowBytes * height);
  Put32(out, 0);
  Put32(out, 14 + 40);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);
  Put16(out, 24);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixels[y * width + x];
      out.push_back(static_cast<uint8_t>(p));
      out.push_back(static_cast<uint8_t>(p >> 8));
      out.push_back(static_cast<uint8_t>(p >> 16));
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

// Decodes through a memory stream over a global block, as resources are read. An empty block
// has no storage to lock, so nothing is copied into it.
inline std::unique_ptr<Gdiplus::Bitmap> DecodeFromMemory(const Bytes& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD, bytes.size());
  if (!bytes.empty()) std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  IStream* stream = nullptr;
  if (CreateStreamOnHGlobal(block, TRUE, &stream) != S_OK) GlobalFree(block);
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(stream);  // failed without a stream
  if (stream) stream->Release();                            // frees the block
  return bitmap;
}

}  // namespace fixtures
