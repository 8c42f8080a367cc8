// A decoded image in drawable form: one GDI bitmap per frame (with an opaque black
// background), one GDI+ bitmap per frame, the size, whether it needs alpha blending, and the
// frame delays of an animation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/gdiplus.h"

namespace ui {

class ImageInfo {
 public:
  ImageInfo() = default;
  ~ImageInfo();
  ImageInfo(const ImageInfo&) = delete;
  ImageInfo& operator=(const ImageInfo&) = delete;

  // Builds the image from a decoded bitmap. On success the bitmap moves into `bitmaps` (and
  // `bitmap` becomes empty); on failure nothing is returned and the caller keeps it.
  static std::unique_ptr<ImageInfo> FromBitmap(std::unique_ptr<Gdiplus::Bitmap>& bitmap,
                                               const std::wstring& path);

  // The delay of a frame in hundredths of a second; -1 without delays.
  int GetFrameDelay(size_t frame) const;

  int width = 0;
  int height = 0;
  std::wstring path;
  bool hasAlpha = false;
  // The GDI+ frame delay property (item and values) of an image with more than one frame.
  std::vector<uint8_t> frameDelays;
  std::vector<HBITMAP> frames;  // owned
  std::vector<std::unique_ptr<Gdiplus::Bitmap>> bitmaps;
};

}  // namespace ui
