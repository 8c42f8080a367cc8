/*
 * Builds a drawable image from a decoded GDI+ bitmap and answers frame delays from it. FromBitmap
 * first reads the delays, then makes a GDI bitmap for each frame, then settles the alpha flag and
 * collects the GDI+ bitmaps. The active frame is state inside the source bitmap, so both frame
 * loops select a frame before reading it. The source changes owner only after the last step that
 * can fail.
 */
#include "ui/render/image_info.h"

#include "platform/gdi/gdi.h"

namespace ui {

namespace {

// Whether any pixel of the frame's DIB is not opaque; stops at the first one.
bool AnyTranslucentPixel(HBITMAP frame) {
  BITMAP info{};
  if (GetObjectW(frame, sizeof(info), &info) != sizeof(info) || !info.bmBits) return false;
  const auto* bytes = static_cast<const uint8_t*>(info.bmBits);
  for (LONG y = 0; y < info.bmHeight; ++y) {
    const uint8_t* row = bytes + static_cast<size_t>(y) * info.bmWidthBytes;
    // The fourth byte of each 32-bit pixel is its alpha, hence the start at 3 and the step of 4.
    for (LONG offset = 3; offset < info.bmWidthBytes; offset += 4) {
      if (row[offset] != 0xFF) return true;
    }
  }
  return false;
}

}  // namespace

ImageInfo::~ImageInfo() {
  // Also runs when FromBitmap gives up halfway, so the GDI bitmaps stored by then are freed.
  for (HBITMAP frame : frames) DeleteObject(frame);
}

int ImageInfo::GetFrameDelay(size_t frame) const {
  if (frameDelays.size() < sizeof(Gdiplus::PropertyItem)) return -1;
  const auto* item = reinterpret_cast<const Gdiplus::PropertyItem*>(frameDelays.data());
  // Each delay is a 32-bit value and length counts bytes: with three delays it is 12, so frame 2
  // needs 12 and passes, while frame 3 needs 16 and gets -1.
  if ((frame + 1) * sizeof(uint32_t) > item->length) return -1;
  return static_cast<int>(static_cast<const uint32_t*>(item->value)[frame]);
}

std::unique_ptr<ImageInfo> ImageInfo::FromBitmap(std::unique_ptr<Gdiplus::Bitmap>& bitmap,
                                                 const std::wstring& path) {
  if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
  const UINT dimensionCount = bitmap->GetFrameDimensionsCount();
  std::vector<GUID> dimensions(dimensionCount);
  UINT frameCount = 0;
  if (dimensionCount > 0 &&
      bitmap->GetFrameDimensionsList(dimensions.data(), dimensionCount) == Gdiplus::Ok) {
    frameCount = bitmap->GetFrameCount(&dimensions[0]);
  }
  auto info = std::make_unique<ImageInfo>();
  if (frameCount > 1) {
    const UINT size = bitmap->GetPropertyItemSize(PropertyTagFrameDelay);
    // The buffer is reserved once: the item's value pointer refers into it.
    info->frameDelays.resize(size);
    // An animation without readable delays is refused as a whole.
    if (size == 0 || bitmap->GetPropertyItem(PropertyTagFrameDelay, size,
                                             reinterpret_cast<Gdiplus::PropertyItem*>(
                                                 info->frameDelays.data())) != Gdiplus::Ok) {
      return nullptr;
    }
  }
  for (UINT i = 0; i < frameCount; ++i) {
    HBITMAP frame = nullptr;
    if (bitmap->SelectActiveFrame(&Gdiplus::FrameDimensionTime, i) != Gdiplus::Ok ||
        bitmap->GetHBITMAP(Gdiplus::Color(0xFF000000), &frame) != Gdiplus::Ok) {
      return nullptr;
    }
    info->frames.push_back(frame);
  }
  if (info->frames.empty()) return nullptr;
  info->width = static_cast<int>(bitmap->GetWidth());
  info->height = static_cast<int>(bitmap->GetHeight());
  info->path = path;

  const Gdiplus::PixelFormat format = bitmap->GetPixelFormat();
  // A first answer from the format; a readable palette then decides for an indexed format, and the
  // pixels themselves decide for 32-bit ARGB further down.
  info->hasAlpha = (format & PixelFormatAlpha) != 0;
  if ((format & PixelFormatIndexed) != 0 && bitmap->GetPaletteSize() > 0) {
    std::vector<uint8_t> buffer(static_cast<size_t>(bitmap->GetPaletteSize()));
    auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(buffer.data());
    if (bitmap->GetPalette(palette, static_cast<INT>(buffer.size())) == Gdiplus::Ok) {
      info->hasAlpha = (palette->Flags & Gdiplus::PaletteFlagsHasAlpha) != 0;
    }
  }

  // One GDI+ bitmap per frame: the decoded one for frame 0, a copy of each later frame.
  std::vector<std::unique_ptr<Gdiplus::Bitmap>> copies;
  for (UINT i = 1; i < frameCount; ++i) {
    if (bitmap->SelectActiveFrame(&Gdiplus::FrameDimensionTime, i) != Gdiplus::Ok) return nullptr;
    std::unique_ptr<Gdiplus::Bitmap> copy(bitmap->Clone(0, 0, info->width, info->height, format));
    if (!copy || copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
    copies.push_back(std::move(copy));
  }
  // The copy loop leaves the last frame selected; frame 0 must be active again before this bitmap
  // becomes the first entry.
  if (bitmap->SelectActiveFrame(&Gdiplus::FrameDimensionTime, 0) != Gdiplus::Ok) return nullptr;
  info->bitmaps.push_back(std::move(bitmap));
  for (auto& copy : copies) info->bitmaps.push_back(std::move(copy));

  if (format == PixelFormat32bppARGB) {
    info->hasAlpha = false;
    for (HBITMAP frame : info->frames) {
      if (AnyTranslucentPixel(frame)) {
        info->hasAlpha = true;
        break;
      }
    }
  }
  return info;
}

}  // namespace ui
