// A GDI+ image: one or more frames of premultiplied BGRA pixels with the pixel format,
// palette and properties (frame delays) that the decoded file's header gave.
#pragma once

#include <vector>

#include "platform/com/stream.h"
#include "platform/gdiplus/gdiplus_types.h"
#include "platform/surface.h"

namespace platform::image {
struct DecodedImage;
}

namespace Gdiplus {

class Image {
 public:
  virtual ~Image() = default;

  static Image* FromFile(const WCHAR* fileName, BOOL useEmbeddedColorManagement = FALSE);
  static Image* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);

  Image* Clone() const;
  UINT GetWidth() const;
  UINT GetHeight() const;
  PixelFormat GetPixelFormat() const { return pixelFormat_; }
  UINT GetFrameDimensionsCount() const;
  Status GetFrameDimensionsList(GUID* dimensions, UINT count) const;
  UINT GetFrameCount(const GUID* dimension) const;
  Status SelectActiveFrame(const GUID* dimension, UINT index);
  // Turns every frame; a quarter turn swaps width and height.
  Status RotateFlip(RotateFlipType type);
  UINT GetPropertyItemSize(PROPID id) const;
  Status GetPropertyItem(PROPID id, UINT size, PropertyItem* buffer) const;
  INT GetPaletteSize() const;
  Status GetPalette(ColorPalette* palette, INT size) const;
  // Returns the status of the last failed call and resets it to Ok.
  Status GetLastStatus() const;

  // The pixels of the active frame; null when the image has none.
  platform::Surface* CurrentPixels();
  const platform::Surface* CurrentPixels() const;

 protected:
  Image() = default;
  Image(const Image&) = default;
  // Loads the image from encoded bytes; on failure the image stays empty with a bad status.
  void Load(const uint8_t* data, size_t size);
  void LoadFile(const WCHAR* fileName);
  void LoadStream(IStream* stream);
  void Adopt(platform::image::DecodedImage&& decoded);
  Status Fail(Status status) const { return lastStatus_ = status; }

  std::vector<platform::Surface> frames_;
  UINT activeFrame_ = 0;
  bool animated_ = false;
  std::vector<uint32_t> frameDelays_;
  PixelFormat pixelFormat_ = PixelFormat32bppARGB;
  std::vector<ARGB> palette_;
  UINT paletteFlags_ = 0;
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
