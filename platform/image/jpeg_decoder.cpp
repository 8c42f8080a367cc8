/*
 * Decodes a JPEG with libjpeg, one scanline at a time, into a single opaque frame. libjpeg expects
 * its fatal-error callback not to return, so OnError stores the text and jumps back into Decode,
 * which destroys the decompressor and fails. The size is judged from the header before the surface
 * is allocated, and the frame is handed over only once decoding has finished.
 */
#include "platform/image/jpeg_decoder.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <vector>

#include "platform/image/pixel_rows.h"

namespace platform::image {

namespace {

// base must stay the first member: OnError receives a pointer to it and casts that to the whole
// structure.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings are not printed

}  // namespace

bool JpegDecoder::Decode(const uint8_t* data, size_t size, DecodedImage* out, std::string* error) {
  jpeg_decompress_struct info{};
  ErrorManager manager{};
  info.err = jpeg_std_error(&manager.base);
  manager.base.error_exit = OnError;
  manager.base.emit_message = OnMessage;
  // Everything that must be freed after a jump lives outside this frame's locals.
  std::vector<uint8_t> row;
  Surface frame;
  // Gives 0 when first reached and 1 after a jump from OnError. It must precede the libjpeg calls
  // below, since a jump needs a filled buffer.
  if (setjmp(manager.jump)) {
    jpeg_destroy_decompress(&info);
    *error = std::string("JPEG: ") + manager.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  if (!AcceptableSize(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    *error = "JPEG size not supported";
    return false;
  }
  // Must come after jpeg_read_header, which sets a default, and before jpeg_start_decompress,
  // which fixes the output format.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  frame.Resize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  row.resize(static_cast<size_t>(info.output_width) * info.output_components);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < frame.width(); ++x) {
      const uint8_t* p = row.data() + x * info.output_components;
      PutStraight(frame, x, y, p[0], p[1], p[2], 0xFF);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  out->width = frame.width();
  out->height = frame.height();
  out->bitsPerPixel = 24;
  out->frames.push_back(std::move(frame));
  return true;
}

}  // namespace platform::image
