/*
 * Decodes a GIF in memory with giflib into frames of full canvas size. Decode walks the records in
 * file order: an extension may set the graphics control for the next image, and each image is
 * drawn on a canvas that lasts from frame to frame, stored as a copy, and then disposed of as its
 * control says. The output palette comes from the first image alone. The output is filled along
 * the way, so it is complete only when the result is true.
 */
#include "platform/image/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/image/pixel_rows.h"

namespace platform::image {

namespace {

// Read cursor that giflib hands back through UserData; position stays at or below size.
struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t position;
};

int ReadFromMemory(GifFileType* file, GifByteType* buffer, int wanted) {
  auto* reader = static_cast<MemoryReader*>(file->UserData);
  const size_t left = reader->size - reader->position;
  // Near the end of the data fewer bytes than wanted are delivered, which giflib takes as a read
  // error. A negative request counts as 0.
  const size_t count = std::min(left, static_cast<size_t>(std::max(wanted, 0)));
  std::memcpy(buffer, reader->data + reader->position, count);
  reader->position += count;
  return static_cast<int>(count);
}

uint32_t Argb(const GifColorType& colour) {
  return 0xFF000000u | (static_cast<uint32_t>(colour.Red) << 16) |
         (static_cast<uint32_t>(colour.Green) << 8) | colour.Blue;
}

// Right and bottom are exclusive, so equal edges mean an empty area.
struct FrameArea {
  int left, top, right, bottom;  // clipped to the canvas
};

// Clamps each edge separately. On a canvas 100 wide, Left 90 and Width 20 give 90 to 100; a frame
// wholly outside gives an empty area.
FrameArea ClippedArea(const GifImageDesc& desc, int width, int height) {
  return {std::clamp(desc.Left, 0, width), std::clamp(desc.Top, 0, height),
          std::clamp(desc.Left + desc.Width, 0, width),
          std::clamp(desc.Top + desc.Height, 0, height)};
}

// Clears to transparent, not to a background colour from the file.
void ClearArea(Surface& canvas, const FrameArea& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) canvas.SetPixel(x, y, 0);
  }
}

// The library's text for an error code; it has none for some codes.
std::string ErrorText(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "error " + std::to_string(code);
}

// State for an image without a control block. Its transparent index is negative, so it matches no
// pixel.
constexpr GraphicsControlBlock kNoControl{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};

// Reads an extension block and its sub-blocks; a graphics control extension sets `control`
// for the next frame.
bool ReadExtension(GifFileType* file, GraphicsControlBlock* control) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(file, &code, &block) == GIF_ERROR) return false;
  // The first byte of a block is its length; a graphics control block carries 4 bytes of data
  // after it.
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4) {
    DGifExtensionToGCB(block[0], block + 1, control);
  }
  // The sub-blocks have to be read to the end, or the next record would be looked for inside this
  // extension. giflib sets block to null after the last one.
  while (block) {
    if (DGifGetExtensionNext(file, &block) == GIF_ERROR) return false;
  }
  return true;
}

// The frame's colour indices, rows in top-to-bottom order (interlaced files store them in
// four passes).
bool ReadRaster(GifFileType* file, const GifImageDesc& desc, std::vector<GifPixelType>* raster) {
  // The buffer is reused between frames; assign resizes it and clears the old indices.
  raster->assign(static_cast<size_t>(desc.Width) * static_cast<size_t>(desc.Height), 0);
  auto readRow = [&](int y) {
    return DGifGetLine(file, raster->data() + static_cast<size_t>(y) * desc.Width, desc.Width) !=
           GIF_ERROR;
  };
  if (!desc.Interlace) {
    for (int y = 0; y < desc.Height; ++y) {
      if (!readRow(y)) return false;
    }
    return true;
  }
  // With a height of 10 the rows arrive as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
  constexpr int kFirst[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kFirst[pass]; y < desc.Height; y += kStep[pass]) {
      if (!readRow(y)) return false;
    }
  }
  return true;
}

}  // namespace

bool GifDecoder::Decode(const uint8_t* data, size_t size, DecodedImage* out, std::string* error) {
  MemoryReader reader{data, size, 0};
  int status = 0;
  GifFileType* file = DGifOpen(&reader, ReadFromMemory, &status);
  if (!file) {
    *error = std::string("GIF: ") + ErrorText(status);
    return false;
  }
  struct Closer {
    GifFileType* file;
    // Runs on each return from here on, so the error paths need no cleanup of their own.
    ~Closer() {
      int ignored = 0;
      DGifCloseFile(file, &ignored);
    }
  } closer{file};
  if (!AcceptableSize(file->SWidth, file->SHeight)) {
    *error = "GIF size not supported";
    return false;
  }
  out->width = file->SWidth;
  out->height = file->SHeight;
  out->indexed = true;
  out->bitsPerPixel = 8;

  // Records are read one by one so that every frame's size is checked before its pixels are
  // allocated.
  Surface canvas(out->width, out->height);
  GraphicsControlBlock control = kNoControl;
  std::vector<GifPixelType> raster;
  GifRecordType type = UNDEFINED_RECORD_TYPE;
  do {
    if (DGifGetRecordType(file, &type) == GIF_ERROR) {
      *error = std::string("GIF data: ") + ErrorText(file->Error);
      return false;
    }
    if (type == EXTENSION_RECORD_TYPE && !ReadExtension(file, &control)) {
      *error = std::string("GIF extension: ") + ErrorText(file->Error);
      return false;
    }
    // In a do-while loop, continue goes to the condition, so the terminating record ends the loop
    // from here.
    if (type != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(file) == GIF_ERROR) {
      *error = std::string("GIF frame: ") + ErrorText(file->Error);
      return false;
    }
    const GifImageDesc desc = file->Image;
    // Counts the frame about to be added, so the check comes before its canvas copy is made.
    const int64_t frameCount = static_cast<int64_t>(out->frames.size()) + 1;
    if (!AcceptableSize(desc.Width, desc.Height) ||
        !AcceptableSize(out->width, out->height, frameCount)) {
      *error = "GIF frame size not supported";
      return false;
    }
    // A frame's own colour table takes precedence over the shared one.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : file->SColorMap;
    if (!map) {
      *error = "GIF frame without colours";
      return false;
    }
    if (!ReadRaster(file, desc, &raster)) {
      *error = std::string("GIF pixels: ") + ErrorText(file->Error);
      return false;
    }
    if (out->frames.empty()) {
      for (int c = 0; c < map->ColorCount; ++c) out->palette.push_back(Argb(map->Colors[c]));
      if (control.TransparentColor >= 0 && control.TransparentColor < map->ColorCount) {
        // Only the alpha byte is cleared; the colour itself stays in the entry.
        out->palette[static_cast<size_t>(control.TransparentColor)] &= 0x00FFFFFFu;
        out->paletteHasAlpha = true;
      }
    }
    // Must be taken before drawing, because DISPOSE_PREVIOUS brings this state back after the
    // frame is stored. The other modes save the cost of a copy.
    const Surface before = control.DisposalMode == DISPOSE_PREVIOUS ? canvas : Surface();
    const FrameArea area = ClippedArea(desc, out->width, out->height);
    for (int y = area.top; y < area.bottom; ++y) {
      // The raster counts from the frame's own corner: with Left 10, canvas column 12 reads raster
      // column 2.
      const GifPixelType* row = raster.data() + static_cast<size_t>(y - desc.Top) * desc.Width;
      for (int x = area.left; x < area.right; ++x) {
        const int index = row[x - desc.Left];
        // Skipped pixels keep what earlier frames left on the canvas.
        if (index == control.TransparentColor || index >= map->ColorCount) continue;
        canvas.SetPixel(x, y, Argb(map->Colors[index]));
      }
    }
    // Stored before disposal, which changes only the canvas that the next frame starts from.
    out->frames.push_back(canvas);
    out->frameDelays.push_back(static_cast<uint32_t>(std::max(control.DelayTime, 0)));
    if (control.DisposalMode == DISPOSE_BACKGROUND) ClearArea(canvas, area);
    if (control.DisposalMode == DISPOSE_PREVIOUS) canvas = before;
    // A control block applies to one image, so it must not carry over to the next.
    control = kNoControl;
  } while (type != TERMINATE_RECORD_TYPE);
  if (out->frames.empty()) {
    *error = "GIF without frames";
    return false;
  }
  out->animated = out->frames.size() > 1;
  // A still image is expected to have no delays, though one was recorded for its single frame.
  if (!out->animated) out->frameDelays.clear();
  return true;
}

}  // namespace platform::image
