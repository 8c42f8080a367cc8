#include "platform/image/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "platform/image/pixel_rows.h"

namespace platform::image {

namespace {

struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t position;
};

int ReadFromMemory(GifFileType* file, GifByteType* buffer, int wanted) {
  auto* reader = static_cast<MemoryReader*>(file->UserData);
  const size_t left = reader->size - reader->position;
  const size_t count = std::min(left, static_cast<size_t>(std::max(wanted, 0)));
  std::memcpy(buffer, reader->data + reader->position, count);
  reader->position += count;
  return static_cast<int>(count);
}

uint32_t Argb(const GifColorType& colour) {
  return 0xFF000000u | (static_cast<uint32_t>(colour.Red) << 16) |
         (static_cast<uint32_t>(colour.Green) << 8) | colour.Blue;
}

struct FrameArea {
  int left, top, right, bottom;  // clipped to the canvas
};

FrameArea ClippedArea(const GifImageDesc& desc, int width, int height) {
  return {std::clamp(desc.Left, 0, width), std::clamp(desc.Top, 0, height),
          std::clamp(desc.Left + desc.Width, 0, width),
          std::clamp(desc.Top + desc.Height, 0, height)};
}

void ClearArea(Surface& canvas, const FrameArea& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) canvas.SetPixel(x, y, 0);
  }
}

}  // namespace

bool GifDecoder::Decode(const uint8_t* data, size_t size, DecodedImage* out, std::string* error) {
  MemoryReader reader{data, size, 0};
  int status = 0;
  GifFileType* file = DGifOpen(&reader, ReadFromMemory, &status);
  if (!file) {
    *error = std::string("GIF: ") + GifErrorString(status);
    return false;
  }
  struct Closer {
    GifFileType* file;
    ~Closer() {
      int ignored = 0;
      DGifCloseFile(file, &ignored);
    }
  } closer{file};
  if (!AcceptableSize(file->SWidth, file->SHeight)) {
    *error = "GIF size not supported";
    return false;
  }
  if (DGifSlurp(file) != GIF_OK || file->ImageCount < 1) {
    *error = std::string("GIF data: ") + GifErrorString(file->Error);
    return false;
  }
  out->width = file->SWidth;
  out->height = file->SHeight;
  out->indexed = true;
  out->bitsPerPixel = 8;
  out->animated = file->ImageCount > 1;

  Surface canvas(out->width, out->height);
  for (int i = 0; i < file->ImageCount; ++i) {
    const SavedImage& image = file->SavedImages[i];
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    DGifSavedExtensionToGCB(file, i, &control);
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
    if (!map || !image.RasterBits) {
      *error = "GIF frame without colours";
      return false;
    }
    if (i == 0) {
      for (int c = 0; c < map->ColorCount; ++c) out->palette.push_back(Argb(map->Colors[c]));
      if (control.TransparentColor >= 0 && control.TransparentColor < map->ColorCount) {
        out->palette[static_cast<size_t>(control.TransparentColor)] &= 0x00FFFFFFu;
        out->paletteHasAlpha = true;
      }
    }
    const Surface before = control.DisposalMode == DISPOSE_PREVIOUS ? canvas : Surface();
    const FrameArea area = ClippedArea(image.ImageDesc, out->width, out->height);
    for (int y = area.top; y < area.bottom; ++y) {
      const GifByteType* row =
          image.RasterBits + static_cast<size_t>(y - image.ImageDesc.Top) * image.ImageDesc.Width;
      for (int x = area.left; x < area.right; ++x) {
        const int index = row[x - image.ImageDesc.Left];
        if (index == control.TransparentColor || index >= map->ColorCount) continue;
        canvas.SetPixel(x, y, Argb(map->Colors[index]));
      }
    }
    out->frames.push_back(canvas);
    out->frameDelays.push_back(static_cast<uint32_t>(std::max(control.DelayTime, 0)));
    if (control.DisposalMode == DISPOSE_BACKGROUND) ClearArea(canvas, area);
    if (control.DisposalMode == DISPOSE_PREVIOUS) canvas = before;
  }
  if (!out->animated) out->frameDelays.clear();
  return true;
}

}  // namespace platform::image
