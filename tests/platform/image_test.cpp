// Decoding of image files into GDI+ bitmaps: pixel formats from the file's header, pixels,
// palettes, frames and frame delays, memory streams, and refusal of bad data.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "platform/com/stream.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/image/pixel_rows.h"
#include "platform/kernel/utf_convert.h"
#include "tests/launcher/temp_dir.h"
#include "tests/platform/image_fixtures.h"

using namespace Gdiplus;
using fixtures::DecodeFromMemory;

namespace {

// Builds small PNG, JPEG, GIF and BMP files in memory, decodes them into GDI+ bitmaps, and checks
// format, pixels, palette, frames and status. The usual path runs from an encoder fixture to bytes
// and through DecodeFromMemory to a bitmap; bad input is made by patching or cutting such bytes or
// by writing them out by hand. Colours are read through GetPixel, or from the decoded surface,
// where they are premultiplied. A refused image is expected to have a status other than Ok and no
// surface. The last tests cover the memory stream itself: positions, reference count and ownership
// of its block.
ARGB PixelOf(Bitmap& bitmap, int x, int y) {
  Color color;
  EXPECT_EQ(bitmap.GetPixel(x, y, &color), Ok);
  return color.GetValue();
}

// ColorPalette ends in an array of variable length, so the bitmap is first asked for the size in
// bytes and the structure is laid over a buffer of that size.
bool PaletteHasAlpha(Bitmap& bitmap) {
  std::vector<uint8_t> buffer(static_cast<size_t>(bitmap.GetPaletteSize()));
  auto* palette = reinterpret_cast<ColorPalette*>(buffer.data());
  EXPECT_EQ(bitmap.GetPalette(palette, static_cast<INT>(buffer.size())), Ok);
  return (palette->Flags & PaletteFlagsHasAlpha) != 0;
}

// PNG stores its numbers with the high byte first: 16384 (0x4000) becomes 00 00 40 00. The four
// bytes are overwritten in place, so they must already exist.
void PutBigEndian(fixtures::Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// GIF stores the low byte first: 60000 (0xEA60) becomes 60 EA.
void PutLittle16(fixtures::Bytes& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// A one-pixel, one-frame GIF, and where its image descriptor (left, top, width, height, flags;
// then the code size of the pixel data) starts.
fixtures::Bytes SmallGif() {
  return fixtures::EncodeGif(1, 1, {0xFF0000, 0x00FF00}, {{{0}, 0, -1}});
}

// The search pattern contains the 1x1 size, so the position must be found before a test patches
// the width or height. Without a match the expectation fails and the result is the length of the
// file.
size_t DescriptorAt(const fixtures::Bytes& gif) {
  const uint8_t descriptor[] = {0x2C, 0, 0, 0, 0, 1, 0, 1, 0};
  auto at = std::search(gif.begin(), gif.end(), std::begin(descriptor), std::end(descriptor));
  EXPECT_NE(at, gif.end());
  return static_cast<size_t>(at - gif.begin());
}

}  // namespace

TEST(ImageDecodeTest, PngFormatsComeFromTheHeader) {
  const uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 128};  // red opaque, blue half transparent
  auto translucent = DecodeFromMemory(fixtures::EncodePng(2, 1, PNG_FORMAT_RGBA, rgba));
  ASSERT_EQ(translucent->GetLastStatus(), Ok);
  EXPECT_EQ(translucent->GetPixelFormat(), PixelFormat32bppARGB);
  EXPECT_EQ(translucent->GetWidth(), 2u);
  EXPECT_EQ(PixelOf(*translucent, 0, 0), 0xFFFF0000u);
  // Stored premultiplied: blue 255 at alpha 128 is 128 in the surface.
  EXPECT_EQ(translucent->CurrentPixels()->PixelAt(1, 0), 0x80000080u);

  const uint8_t opaque[] = {10, 20, 30, 255, 40, 50, 60, 255};
  // Both pixels are opaque, yet the format keeps its alpha: the colour type in the header decides,
  // not the pixel values.
  EXPECT_EQ(DecodeFromMemory(fixtures::EncodePng(2, 1, PNG_FORMAT_RGBA, opaque))->GetPixelFormat(),
            PixelFormat32bppARGB);

  const uint8_t rgb[] = {1, 2, 3, 200, 100, 50};
  auto plain = DecodeFromMemory(fixtures::EncodePng(2, 1, PNG_FORMAT_RGB, rgb));
  EXPECT_EQ(plain->GetPixelFormat(), PixelFormat24bppRGB);
  // The second pixel 200, 100, 50 is C8, 64, 32 in hex, with full alpha added.
  EXPECT_EQ(PixelOf(*plain, 1, 0), 0xFFC86432u);
}

TEST(ImageDecodeTest, PalettePngReportsTransparentEntries) {
  const uint8_t indices[] = {0, 1, 1, 0};
  const uint8_t translucentMap[] = {255, 0, 0, 255, 0, 255, 0, 0};  // RGBA entries
  auto withAlpha = DecodeFromMemory(
      fixtures::EncodePng(2, 2, PNG_FORMAT_RGBA_COLORMAP, indices, translucentMap, 2));
  ASSERT_EQ(withAlpha->GetLastStatus(), Ok);
  // Only the indexed flag is compared, which leaves open how many bits per index the encoder
  // chose.
  EXPECT_EQ(withAlpha->GetPixelFormat() & PixelFormatIndexed, PixelFormatIndexed);
  EXPECT_TRUE(PaletteHasAlpha(*withAlpha));
  // Only the alpha is checked, since a colour premultiplied by zero alpha cannot be recovered.
  EXPECT_EQ(PixelOf(*withAlpha, 1, 0) >> 24, 0u);

  const uint8_t opaqueMap[] = {255, 0, 0, 0, 255, 0};
  auto without =
      DecodeFromMemory(fixtures::EncodePng(2, 2, PNG_FORMAT_RGB_COLORMAP, indices, opaqueMap, 2));
  EXPECT_EQ(without->GetPixelFormat() & PixelFormatIndexed, PixelFormatIndexed);
  EXPECT_FALSE(PaletteHasAlpha(*without));
  EXPECT_EQ(PixelOf(*without, 1, 0), 0xFF00FF00u);
}

TEST(ImageDecodeTest, JpegAndBmpDecodeOpaqueRgb) {
  std::vector<uint8_t> rgb(16 * 16 * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 200, rgb[i + 1] = 40, rgb[i + 2] = 90;
  auto jpeg = DecodeFromMemory(fixtures::EncodeJpeg(16, 16, rgb));
  ASSERT_EQ(jpeg->GetLastStatus(), Ok);
  EXPECT_EQ(jpeg->GetPixelFormat(), PixelFormat24bppRGB);
  const Color c(PixelOf(*jpeg, 8, 8));
  // JPEG is lossy, so each channel may be off by up to 6. The image is one flat colour, which
  // keeps the error small.
  EXPECT_NEAR(c.GetR(), 200, 6);
  EXPECT_NEAR(c.GetG(), 40, 6);
  EXPECT_NEAR(c.GetB(), 90, 6);

  // Bottom-up rows and row padding: the top-left pixel must come out at (0, 0).
  auto bmp = DecodeFromMemory(fixtures::EncodeBmp24(3, 2,
                                                    {0xFF0000, 0x00FF00, 0x0000FF,  //
                                                     0x111111, 0x222222, 0x333333}));
  ASSERT_EQ(bmp->GetLastStatus(), Ok);
  EXPECT_EQ(bmp->GetPixelFormat(), PixelFormat24bppRGB);
  // A row is 9 bytes of pixels and 3 of padding, and the bottom row comes first in the file. A
  // reader that ignored the padding would take those three zero bytes as pixel (0, 0) and return
  // black instead of red. Swapped channels would show as blue.
  EXPECT_EQ(PixelOf(*bmp, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(*bmp, 2, 0), 0xFF0000FFu);
  EXPECT_EQ(PixelOf(*bmp, 1, 1), 0xFF222222u);
}

TEST(ImageDecodeTest, AnimatedGifHasFramesAndDelays) {
  const std::vector<uint32_t> palette = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000};
  const std::vector<fixtures::GifFrame> frames = {
      {{0, 0, 0, 0}, 0, -1}, {{1, 1, 3, 3}, 3, 3}, {{2, 2, 2, 2}, 8, -1}};
  auto gif = DecodeFromMemory(fixtures::EncodeGif(2, 2, palette, frames));
  ASSERT_EQ(gif->GetLastStatus(), Ok);
  EXPECT_EQ(gif->GetPixelFormat(), PixelFormat8bppIndexed);
  ASSERT_EQ(gif->GetFrameDimensionsCount(), 1u);
  GUID dimension{};
  ASSERT_EQ(gif->GetFrameDimensionsList(&dimension, 1), Ok);
  EXPECT_TRUE(dimension == FrameDimensionTime);
  ASSERT_EQ(gif->GetFrameCount(&dimension), 3u);

  // The size covers the PropertyItem header and the values behind it, so it must exceed the header
  // alone and the buffer is allocated from it.
  const UINT size = gif->GetPropertyItemSize(PropertyTagFrameDelay);
  ASSERT_GT(size, sizeof(PropertyItem));
  std::vector<uint8_t> buffer(size);
  auto* item = reinterpret_cast<PropertyItem*>(buffer.data());
  ASSERT_EQ(gif->GetPropertyItem(PropertyTagFrameDelay, size, item), Ok);
  // Three frames with one 32-bit delay each make 12 bytes.
  ASSERT_EQ(item->length, 12u);
  const auto* delays = static_cast<const uint32_t*>(item->value);
  // A delay of zero is reported as stored, not raised to some minimum.
  EXPECT_EQ(delays[0], 0u);
  EXPECT_EQ(delays[1], 3u);
  EXPECT_EQ(delays[2], 8u);

  // Frame 1 keeps frame 0's red where its own pixels are transparent.
  ASSERT_EQ(gif->SelectActiveFrame(&FrameDimensionTime, 1), Ok);
  EXPECT_EQ(PixelOf(*gif, 0, 0), 0xFF00FF00u);
  // Palette entry 3 is black, so a decoder that ignored the transparent index would give black
  // here instead of red.
  EXPECT_EQ(PixelOf(*gif, 0, 1), 0xFFFF0000u);
  ASSERT_EQ(gif->SelectActiveFrame(&FrameDimensionTime, 2), Ok);
  EXPECT_EQ(PixelOf(*gif, 1, 1), 0xFF0000FFu);
  // The frames are numbered 0 to 2, so 3 is the first index out of range.
  EXPECT_EQ(gif->SelectActiveFrame(&FrameDimensionTime, 3), InvalidParameter);
}

// The eight rows are stored in the order 0, 4, 2, 6, 1, 3, 5, 7, and each has its own grey. If
// they were left in stored order, row 1 would show 0x404040 instead of 0x101010.
TEST(ImageDecodeTest, InterlacedGifRowsComeOutInOrder) {
  std::vector<uint32_t> palette;
  fixtures::GifFrame frame{{}, 0, -1, true};
  for (uint32_t row = 0; row < 8; ++row) {
    palette.push_back(row * 0x101010u);
    frame.indices.push_back(static_cast<uint8_t>(row));
  }
  auto gif = DecodeFromMemory(fixtures::EncodeGif(1, 8, palette, {frame}));
  ASSERT_EQ(gif->GetLastStatus(), Ok);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(PixelOf(*gif, 0, y), 0xFF000000u | (y * 0x101010u)) << y;
}

TEST(ImageDecodeTest, SizesPastTheLimitsAreRefusedBeforeDecoding) {
  // A valid PNG header chunk (with its checksum) claiming 16384 x 16384 pixels.
  const uint8_t rgb[] = {1, 2, 3};
  fixtures::Bytes png = fixtures::EncodePng(1, 1, PNG_FORMAT_RGB, rgb);
  // The width is at offset 16 and the height at 20, after the 8-byte signature and the chunk's
  // length and type.
  PutBigEndian(png, 16, 16384);
  PutBigEndian(png, 20, 16384);
  // The checksum covers the 4-byte chunk type and 13 bytes of header data, 17 bytes from offset
  // 12. Without a new one, the file could be refused for a wrong checksum and the size limit would
  // go untested.
  PutBigEndian(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));

  // A GIF whose screen, or whose one frame, claims a huge size.
  const fixtures::Bytes small = SmallGif();
  fixtures::Bytes screen = small;
  // The screen size follows the 6-byte signature, with the width at 6 and the height at 8.
  PutLittle16(screen, 6, 16384);
  PutLittle16(screen, 8, 16384);
  fixtures::Bytes frame = small;
  const size_t descriptor = DescriptorAt(frame);
  // In the descriptor the width follows the marker byte and two 16-bit offsets, at 1 + 2 + 2 = 5.
  // The screen stays 1x1, so a check of the screen size alone would miss this frame. Its
  // 3,600,000,000 pixels also exceed a signed 32-bit integer.
  PutLittle16(frame, descriptor + 5, 60000);
  PutLittle16(frame, descriptor + 7, 60000);

  for (const fixtures::Bytes* bytes : {&png, &screen, &frame}) {
    auto bitmap = DecodeFromMemory(*bytes);
    EXPECT_EQ(bitmap->GetLastStatus(), UnknownImageFormat);
    EXPECT_EQ(bitmap->CurrentPixels(), nullptr);
  }
  // The unpatched GIF decodes, so the two GIF refusals above come from the changed sizes.
  ASSERT_EQ(DecodeFromMemory(small)->GetLastStatus(), Ok);
}

TEST(ImageDecodeTest, PixelBudgetCoversEveryFrame) {
  using platform::image::AcceptableSize;
  // The accepted cases reach 33,554,432 pixels summed over all frames: 8192 * 4096 once, or 1024 *
  // 1024 in 32 frames. One more such frame is too much. A side may be 16384 but not 16385, however
  // few pixels result, and zero or negative values are refused.
  const struct {
    int64_t width, height, frames;
    bool accepted;
  } cases[] = {
      {8192, 4096, 1, true},  {8192, 4096, 2, false}, {16384, 2048, 1, true},
      {8192, 8192, 1, false}, {1024, 1024, 32, true}, {1024, 1024, 33, false},
      {0, 10, 1, false},      {10, -1, 1, false},     {16385, 1, 1, false},
      {1, 1, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AcceptableSize(c.width, c.height, c.frames), c.accepted)
        << c.width << "x" << c.height << " x" << c.frames;
  }
}

TEST(ImageDecodeTest, StillImageHasOnePageAndNoDelays) {
  const uint8_t rgb[] = {1, 2, 3};
  auto png = DecodeFromMemory(fixtures::EncodePng(1, 1, PNG_FORMAT_RGB, rgb));
  GUID dimension{};
  ASSERT_EQ(png->GetFrameDimensionsList(&dimension, 1), Ok);
  EXPECT_EQ(png->GetFrameCount(&dimension), 1u);
  EXPECT_EQ(png->GetPropertyItemSize(PropertyTagFrameDelay), 0u);
  // The status belongs to the property query just above, so no other call on the bitmap may come
  // between them.
  EXPECT_EQ(png->GetLastStatus(), PropertyNotFound);
}

TEST(ImageDecodeTest, BadDataFailsWithoutPixels) {
  const uint8_t rgb[] = {1, 2, 3, 4, 5, 6};
  const fixtures::Bytes good = fixtures::EncodePng(2, 1, PNG_FORMAT_RGB, rgb);
  // A GIF cut right after its image descriptor, which the GIF library refuses without an error
  // code.
  fixtures::Bytes cutAfterDescriptor = SmallGif();
  // The descriptor is 10 bytes long, so the cut falls just before the code size that opens the
  // pixel data.
  cutAfterDescriptor.resize(DescriptorAt(cutAfterDescriptor) + 10);
  // The 40 bytes kept of the PNG hold the signature and the complete header chunk (8 + 25 = 33),
  // so the size is known but no pixel data has begun. The GIF stops before its screen height, and
  // the BMP ends inside its headers.
  const fixtures::Bytes cases[] = {
      {},
      cutAfterDescriptor,
      {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
      fixtures::Bytes(good.begin(), good.begin() + 40),  // truncated PNG
      {'G', 'I', 'F', '8', '9', 'a', 1, 0},              // truncated GIF
      {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F},
  };
  for (const auto& bytes : cases) {
    auto bitmap = DecodeFromMemory(bytes);
    EXPECT_NE(bitmap->GetLastStatus(), Ok) << bytes.size();
    EXPECT_EQ(bitmap->GetWidth(), 0u);
    EXPECT_EQ(bitmap->CurrentPixels(), nullptr);
  }
}

// Files cut anywhere before their pixels are complete are refused without pixels; a PNG may lack
// its closing chunk, and a cut JPEG either fails or keeps its full size.
TEST(ImageDecodeTest, CutFilesAreRefusedUntilTheirPixelsAreComplete) {
  const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 9};
  const fixtures::Bytes png = fixtures::EncodePng(2, 2, PNG_FORMAT_RGBA, rgba);
  const struct {
    const char* name;
    fixtures::Bytes file;
    size_t complete;  // the shortest cut that decodes
  } cases[] = {
      {"PNG", png, png.size() - 12},
      {"GIF",
       fixtures::EncodeGif(2, 2, {0xFF0000, 0x00FF00},
                           {{{0, 1, 1, 0}, 5, -1}, {{1, 0, 0, 1}, 7, 0}}),
       0},
      {"BMP", fixtures::EncodeBmp24(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x000000}), 0},
  };
  for (const auto& c : cases) {
    const size_t complete = c.complete ? c.complete : c.file.size();
    for (size_t length = 0; length <= c.file.size(); ++length) {
      auto bitmap = DecodeFromMemory(fixtures::Bytes(c.file.begin(), c.file.begin() + length));
      if (length >= complete) {
        EXPECT_EQ(bitmap->GetLastStatus(), Ok) << c.name << " cut at " << length;
        EXPECT_EQ(bitmap->GetWidth(), 2u);
      } else {
        EXPECT_NE(bitmap->GetLastStatus(), Ok) << c.name << " cut at " << length;
        EXPECT_EQ(bitmap->CurrentPixels(), nullptr);
      }
    }
  }
  const fixtures::Bytes jpeg = fixtures::EncodeJpeg(8, 8, std::vector<uint8_t>(8 * 8 * 3, 77));
  // The loop does not fix which cuts must fail, since a JPEG decoder may fill in missing data. It
  // requires only that a success reports the full width and a failure leaves no pixels.
  for (size_t length = 0; length < jpeg.size(); ++length) {
    auto bitmap = DecodeFromMemory(fixtures::Bytes(jpeg.begin(), jpeg.begin() + length));
    if (bitmap->GetLastStatus() == Ok) {
      EXPECT_EQ(bitmap->GetWidth(), 8u) << "JPEG cut at " << length;
    } else {
      EXPECT_EQ(bitmap->CurrentPixels(), nullptr);
    }
  }
}

TEST(ImageDecodeTest, FilesLoadWithEitherSeparator) {
  TempDir folder;
  const uint8_t rgb[] = {1, 2, 3};
  const fixtures::Bytes png = fixtures::EncodePng(1, 1, PNG_FORMAT_RGB, rgb);
  folder.WriteFile("skin/image.png", std::string(png.begin(), png.end()));
  const std::string root = folder.path().string();
  // Both spellings name the same file; only the separators after the folder's own path differ.
  for (const std::string& path : {root + "/skin/image.png", root + "\\skin\\image.png"}) {
    Bitmap bitmap(platform::Utf8ToWide(path).c_str());
    EXPECT_EQ(bitmap.GetLastStatus(), Ok) << path;
    EXPECT_EQ(bitmap.GetWidth(), 1u);
  }
  Bitmap missing(platform::Utf8ToWide(root + "\\no\\such\\image.png").c_str());
  EXPECT_NE(missing.GetLastStatus(), Ok);
  // A folder opens like a file but cannot be read: a failed image, not an exception.
  EXPECT_NO_THROW({
    Bitmap folderImage(platform::Utf8ToWide(root + "\\skin").c_str());
    EXPECT_NE(folderImage.GetLastStatus(), Ok);
  });
}

TEST(MemoryStreamTest, ReadsWritesSeeksAndStats) {
  IStream* stream = nullptr;
  // With a null handle the stream allocates a block of its own, and TRUE makes it free that block
  // on the last release.
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  ULONG count = 0;
  ASSERT_EQ(stream->Write("abcdef", 6, &count), S_OK);
  EXPECT_EQ(count, 6u);
  LARGE_INTEGER move{};
  // Four bytes back from the end of six is position 2, so the read below starts at "c".
  move.QuadPart = -4;
  ULARGE_INTEGER position{};
  ASSERT_EQ(stream->Seek(move, STREAM_SEEK_END, &position), S_OK);
  EXPECT_EQ(position.QuadPart, 2u);
  char buffer[8] = {};
  // Eight bytes are asked for and four remain. The buffer starts zeroed, so the text is terminated
  // for the string comparison.
  EXPECT_EQ(stream->Read(buffer, 8, &count), S_FALSE);  // short read at the end
  EXPECT_EQ(count, 4u);
  EXPECT_STREQ(buffer, "cdef");
  move.QuadPart = -1;
  // A position before the start of the stream must be refused.
  EXPECT_NE(stream->Seek(move, STREAM_SEEK_SET, nullptr), S_OK);
  STATSTG stat{};
  ASSERT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
  EXPECT_EQ(stat.cbSize.QuadPart, 6u);
  void* same = nullptr;
  ASSERT_EQ(stream->QueryInterface(IID_IStream, &same), S_OK);
  // QueryInterface added a second reference, so it takes two releases to destroy the stream, and
  // the counts returned are 1 and then 0.
  EXPECT_EQ(stream->Release(), 1u);
  EXPECT_EQ(stream->Release(), 0u);
}

TEST(MemoryStreamTest, KeepsTheBlockUnlessAskedToFreeIt) {
  HGLOBAL block = GlobalAlloc(GHND, 3);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), S_OK);
  stream->Release();
  // FALSE leaves the block with the caller: after the stream is gone it must still have its size,
  // and the caller frees it.
  EXPECT_EQ(GlobalSize(block), 3u);
  EXPECT_EQ(GlobalFree(block), nullptr);
  // GlobalFree returns null on success and the handle itself on failure, so getting the handle
  // back shows that it is no longer valid.
  EXPECT_EQ(GlobalFree(block), block);  // already gone
  EXPECT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), E_INVALIDARG);
}
