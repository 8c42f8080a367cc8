/*
 * Backs an image with a list of decoded frames plus the format, palette and delays that came with
 * them. Encoded bytes from a file or stream go through Load to the decoder, and only a successful
 * decode reaches Adopt, which fills the fields that the getters later report. A failed call
 * records its status in lastStatus_, where it stays through later successes until GetLastStatus
 * reads and clears it. An image without frames reports zero width and height and has no current
 * pixels.
 */
#include "platform/gdiplus/image.h"

#include <cstring>
#include <string>

#include "platform/gdiplus/bitmap.h"
#include "platform/image/image_decoder.h"
#include "platform/kernel/utf_convert.h"
#include "platform/native_path.h"
#include "platform/whole_file.h"

namespace Gdiplus {

const GUID FrameDimensionTime = {
    0x6aedbd6d, 0x3fb5, 0x418a, {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72}};
const GUID FrameDimensionPage = {
    0x7462dc86, 0x6180, 0x4c7e, {0x8e, 0x3f, 0xee, 0x73, 0x33, 0xa7, 0xa4, 0x83}};

namespace {

// Bytes of a stream from its current position to its end, read in blocks.
bool ReadAll(IStream* stream, std::vector<uint8_t>* out) {
  uint8_t block[64 * 1024];
  for (;;) {
    ULONG read = 0;
    const HRESULT result = stream->Read(block, sizeof(block), &read);
    if (FAILED(result)) return false;
    out->insert(out->end(), block, block + read);
    // A short read marks the end. A stream of exactly 65536 bytes takes a second pass, which reads
    // 0 bytes and stops.
    if (read < sizeof(block)) return true;
  }
}

PixelFormat FormatOf(const platform::image::DecodedImage& decoded) {
  // Indexed depths round up to the next format: 2 bits per pixel become 4bpp and 5 become 8bpp.
  // For direct colour the alpha channel decides before the depth, so 32 bits without alpha give
  // 32bppRGB.
  if (decoded.indexed) {
    return decoded.bitsPerPixel <= 1   ? PixelFormat1bppIndexed
           : decoded.bitsPerPixel <= 4 ? PixelFormat4bppIndexed
                                       : PixelFormat8bppIndexed;
  }
  if (decoded.alphaChannel) return PixelFormat32bppARGB;
  return decoded.bitsPerPixel == 32 ? PixelFormat32bppRGB : PixelFormat24bppRGB;
}

// The pixels turned by one quarter clockwise: the bottom-left pixel becomes the top-left one.
platform::Surface QuarterTurn(const platform::Surface& pixels) {
  platform::Surface turned(pixels.height(), pixels.width());
  for (int y = 0; y < turned.height(); ++y) {
    for (int x = 0; x < turned.width(); ++x) {
      // A 3 by 2 source gives a 2 by 3 result: target (0, 0) reads source (0, 1) and target (1, 0)
      // reads source (0, 0).
      turned.SetPixel(x, y, pixels.PixelAt(y, pixels.height() - 1 - x));
    }
  }
  return turned;
}

}  // namespace

Image* Image::FromFile(const WCHAR* fileName, BOOL) { return new Bitmap(fileName); }

Image* Image::FromStream(IStream* stream, BOOL) { return new Bitmap(stream); }

// The copy is a plain Image whatever the type of the object it is called on, and it carries over
// the active frame and a pending status.
Image* Image::Clone() const { return new Image(*this); }

void Image::Adopt(platform::image::DecodedImage&& decoded) {
  frames_ = std::move(decoded.frames);
  frameDelays_ = std::move(decoded.frameDelays);
  animated_ = decoded.animated;
  // FormatOf reads only the flags and the depth, which the moves above leave intact.
  pixelFormat_ = FormatOf(decoded);
  palette_ = std::move(decoded.palette);
  paletteFlags_ = decoded.paletteHasAlpha ? PaletteFlagsHasAlpha : 0;
  activeFrame_ = 0;
}

void Image::Load(const uint8_t* data, size_t size) {
  platform::image::DecodedImage decoded;
  std::string error;
  if (!platform::image::ImageDecoder::Decode(data, size, &decoded, &error)) {
    Fail(UnknownImageFormat);
    return;
  }
  Adopt(std::move(decoded));
}

void Image::LoadFile(const WCHAR* fileName) {
  if (!fileName) {
    Fail(InvalidParameter);
    return;
  }
  const std::string path = platform::NativePath(platform::WideToUtf8(fileName));
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes)) {
    // An empty path counts as a bad argument; any other path that cannot be read gives Win32Error.
    Fail(path.empty() ? InvalidParameter : Win32Error);
    return;
  }
  Load(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void Image::LoadStream(IStream* stream) {
  std::vector<uint8_t> bytes;
  if (!stream || !ReadAll(stream, &bytes)) {
    Fail(InvalidParameter);
    return;
  }
  Load(bytes.data(), bytes.size());
}

// The size is that of the first frame, whichever frame is active.
UINT Image::GetWidth() const { return frames_.empty() ? 0 : frames_[0].width(); }

UINT Image::GetHeight() const { return frames_.empty() ? 0 : frames_[0].height(); }

UINT Image::GetFrameDimensionsCount() const { return frames_.empty() ? 0 : 1; }

Status Image::GetFrameDimensionsList(GUID* dimensions, UINT count) const {
  if (!dimensions || count != GetFrameDimensionsCount()) return Fail(InvalidParameter);
  dimensions[0] = animated_ ? FrameDimensionTime : FrameDimensionPage;
  return Ok;
}

UINT Image::GetFrameCount(const GUID* dimension) const {
  if (!dimension || frames_.empty()) {
    Fail(InvalidParameter);
    return 0;
  }
  const GUID own = animated_ ? FrameDimensionTime : FrameDimensionPage;
  if (*dimension != own) {
    Fail(InvalidParameter);
    return 0;
  }
  return static_cast<UINT>(frames_.size());
}

Status Image::SelectActiveFrame(const GUID* dimension, UINT index) {
  // With no frames even index 0 is out of range, so an empty image is rejected here.
  if (!dimension || index >= frames_.size()) return Fail(InvalidParameter);
  // A still image has its one frame along any dimension.
  if (animated_ && *dimension != FrameDimensionTime) return Fail(InvalidParameter);
  activeFrame_ = index;
  return Ok;
}

Status Image::RotateFlip(RotateFlipType type) {
  if (type < RotateNoneFlipNone || type > Rotate270FlipNone) return Fail(InvalidParameter);
  for (platform::Surface& frame : frames_) {
    // The enum value serves as the number of clockwise quarter turns: Rotate270FlipNone is 3, so
    // the frame is turned three times.
    for (int turn = 0; turn < static_cast<int>(type); ++turn) frame = QuarterTurn(frame);
  }
  return Ok;
}

UINT Image::GetPropertyItemSize(PROPID id) const {
  if (id != PropertyTagFrameDelay || frameDelays_.empty()) {
    Fail(PropertyNotFound);
    return 0;
  }
  return static_cast<UINT>(sizeof(PropertyItem) + frameDelays_.size() * sizeof(uint32_t));
}

Status Image::GetPropertyItem(PROPID id, UINT size, PropertyItem* buffer) const {
  if (id != PropertyTagFrameDelay || frameDelays_.empty()) return Fail(PropertyNotFound);
  // The size must match GetPropertyItemSize exactly: three delays need 12 bytes beyond the item
  // itself.
  if (!buffer || size != sizeof(PropertyItem) + frameDelays_.size() * sizeof(uint32_t)) {
    return Fail(InvalidParameter);
  }
  // The value follows the item in the caller's buffer.
  buffer->id = id;
  buffer->type = PropertyTagTypeLong;
  buffer->length = static_cast<ULONG>(frameDelays_.size() * sizeof(uint32_t));
  // This points into the caller's buffer, so a copy of the item made elsewhere still refers to the
  // first buffer.
  buffer->value = buffer + 1;
  std::memcpy(buffer->value, frameDelays_.data(), buffer->length);
  return Ok;
}

INT Image::GetPaletteSize() const {
  // ColorPalette already holds one entry, so 16 colours add room for 15 more. The empty case is
  // split off because size() - 1 would wrap around.
  return static_cast<INT>(sizeof(ColorPalette) +
                          (palette_.empty() ? 0 : palette_.size() - 1) * sizeof(ARGB));
}

Status Image::GetPalette(ColorPalette* palette, INT size) const {
  if (!palette || size < GetPaletteSize()) return Fail(InvalidParameter);
  palette->Flags = paletteFlags_;
  palette->Count = static_cast<UINT>(palette_.size());
  if (!palette_.empty())
    std::memcpy(palette->Entries, palette_.data(), palette_.size() * sizeof(ARGB));
  return Ok;
}

Status Image::GetLastStatus() const {
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

platform::Surface* Image::CurrentPixels() {
  // The pointer refers to an element of frames_, so it must not be used after another load
  // replaces that vector.
  return activeFrame_ < frames_.size() ? &frames_[activeFrame_] : nullptr;
}

const platform::Surface* Image::CurrentPixels() const {
  return activeFrame_ < frames_.size() ? &frames_[activeFrame_] : nullptr;
}

}  // namespace Gdiplus
