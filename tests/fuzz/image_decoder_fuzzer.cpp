// Feeds arbitrary bytes to the image decoders through a memory stream, as skin images are
// read, and builds the drawable image from what decodes, so that header, palette, frame and
// pixel faults of every format are exercised down to the per-frame GDI bitmaps.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/com/stream.h"
#include "platform/gdiplus/gdiplus.h"
#include "ui/render/image_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!block) return 0;
  if (size > 0) std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  IStream* stream = nullptr;
  if (CreateStreamOnHGlobal(block, TRUE, &stream) != S_OK) {
    GlobalFree(block);
    return 0;
  }
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(stream);
  stream->Release();
  auto info = ui::ImageInfo::FromBitmap(bitmap, L"fuzz");
  if (info) {
    for (size_t frame = 0; frame < info->frames.size(); ++frame) (void)info->GetFrameDelay(frame);
  }
  return 0;
}
