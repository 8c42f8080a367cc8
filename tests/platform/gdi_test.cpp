// Device contexts on memory surfaces: blits, stretching, alpha blending, clips under a window
// origin, saved states, regions, DIB sections and object lifetimes.
#include "platform/gdi/gdi.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>
#include <utility>

#include "platform/gdi/font_resolver.h"
#include "platform/gdi/surface_dc.h"

namespace {

// A memory DC with a top-down 32-bit DIB selected, filled with one premultiplied colour.
struct MemoryDc {
  // The negative height makes the bitmap top-down, so pixel (x, y) is bits[y * width + x].
  // CreateDIBSection sets the bits pointer, so filling has to come after it. The bitmap that was
  // selected before is kept for the destructor.
  MemoryDc(int width, int height, uint32_t fill = 0) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits),
                              nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    previous = SelectObject(dc, bitmap);
    for (int i = 0; i < width * height; ++i) bits[i] = fill;
    this->width = width;
  }
  ~MemoryDc() {
    // The old bitmap goes back first, because DeleteObject refuses a bitmap that is still
    // selected.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  // Coordinates are not checked and must lie inside the bitmap.
  uint32_t At(int x, int y) const { return bits[y * width + x]; }
  void Set(int x, int y, uint32_t v) { bits[y * width + x] = v; }

  HBITMAP bitmap;
  HDC dc;
  HGDIOBJ previous;
  uint32_t* bits = nullptr;
  int width;
};

// Laid out as 0xAARRGGBB. All three are opaque, so their premultiplied and plain values are the
// same.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

// Counts exact matches only; a blended or half-transparent pixel does not count.
int CountColour(const platform::Surface& surface, uint32_t colour) {
  int count = 0;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) count += surface.PixelAt(x, y) == colour;
  }
  return count;
}

// How a face name lays out a text: the family of the font its first run got, and how many
// characters found no glyph in any font.
struct Resolved {
  std::string family;
  int unknownGlyphs = 0;
};

// Describes the face through FontResolver, lets Pango lay out the text and reads back which font
// it really took. The glyph count covers the whole text, the family just the first run of the
// first line.
Resolved Resolve(const std::wstring& face, const char* text) {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* description = platform::gdi::FontResolver::Describe(face, 20, 400, false);
  pango_layout_set_font_description(layout, description);
  pango_layout_set_text(layout, text, -1);
  Resolved resolved;
  resolved.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  // A line without runs leaves the family empty.
  if (line && line->runs) {
    auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
    PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
    // The name belongs to the description, so it is copied into the result before the description
    // is freed.
    resolved.family = pango_font_description_get_family(used);
    pango_font_description_free(used);
  }
  pango_font_description_free(description);
  g_object_unref(layout);
  g_object_unref(context);
  return resolved;
}

}  // namespace

TEST(GdiFontTest, WindowsFacesResolveToInstalledFontsWithGlyphs) {
  const struct {
    const wchar_t* face;
    const char* text;
    const char* family;  // expected family of the first run; empty: any
  } cases[] = {
      {L"微软雅黑", "测试文字", "Noto Sans CJK SC"},
      {L"Microsoft YaHei", "更新", "Noto Sans CJK SC"},
      {L"宋体", "宋体", "Noto Serif CJK SC"},
      {L"Malgun Gothic", "한국어", "Noto Sans CJK KR"},
      {L"Arial", "Label", "Liberation Sans"},
      {L"Loma Bold", "ภาษาไทย", "Loma"},
      {L"Tahoma", "ภาษาไทย", ""},              // Thai found through the fallbacks
      {L"NoSuchFace", "abc 测试 ภาษา", ""},    // unknown faces substitute
      {L"思源黑体 CN Regular", "启动器", ""},  // the launcher's own face, or its stand-in
      {L"", "text", ""},
  };
  for (const auto& c : cases) {
    const Resolved resolved = Resolve(c.face, c.text);
    EXPECT_EQ(resolved.unknownGlyphs, 0) << c.text;
    // Rows with an empty family still have to find a glyph for each character.
    if (*c.family) {
      EXPECT_EQ(resolved.family, c.family) << c.text;
    }
  }
}

TEST(GdiBlitTest, BitBltCopiesThroughTheWindowOriginAndClip) {
  platform::Surface surface(30, 30);
  HDC target = platform::CreateSurfaceDC(&surface);
  MemoryDc red(30, 30, kRed);
  SetWindowOrgEx(target, 5, 5, nullptr);
  // Logical (10, 10)-(20, 20) is device (5, 5)-(15, 15).
  EXPECT_EQ(IntersectClipRect(target, 10, 10, 20, 20), SIMPLEREGION);
  RECT box{};
  EXPECT_EQ(GetClipBox(target, &box), SIMPLEREGION);
  // The clip box comes back in logical coordinates: 10 and 20, not the device values 5 and 15.
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.bottom, 20);
  // The target starts at device (-5, -5) and ends at (25, 25), so the clip alone decides what is
  // painted: 10 x 10 = 100 pixels.
  ASSERT_TRUE(BitBlt(target, 0, 0, 30, 30, red.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(CountColour(surface, kRed), 100);
  EXPECT_EQ(surface.PixelAt(5, 5), kRed);
  EXPECT_EQ(surface.PixelAt(14, 14), kRed);
  EXPECT_EQ(surface.PixelAt(15, 15), 0u);
  EXPECT_EQ(surface.PixelAt(4, 10), 0u);
  EXPECT_FALSE(BitBlt(target, 0, 0, 1, 1, red.dc, 0, 0, 0x00EE0086));  // other raster ops
  platform::ReleaseSurfaceDC(target);
}

TEST(GdiBlitTest, SaveAndRestoreBringBackClipAndOrigin) {
  platform::Surface surface(20, 20);
  HDC target = platform::CreateSurfaceDC(&surface);
  MemoryDc blue(20, 20, kBlue);
  const int first = SaveDC(target);
  // SaveDC returns the depth of the saved state, counted from 1; RestoreDC takes that number, or a
  // negative one relative to the latest state.
  EXPECT_EQ(first, 1);
  IntersectClipRect(target, 0, 0, 10, 10);
  SetWindowOrgEx(target, 3, 3, nullptr);
  EXPECT_EQ(SaveDC(target), 2);
  IntersectClipRect(target, 3, 3, 5, 5);  // device (0,0)-(2,2)
  // Goes back to the second saved state, which already had the 10x10 clip and the origin (3, 3);
  // only the 2x2 clip is lost.
  ASSERT_TRUE(RestoreDC(target, -1));
  POINT origin{};
  GetWindowOrgEx(target, &origin);
  EXPECT_EQ(origin.x, 3);
  // Logical (3, 3) is device (0, 0) under the restored origin.
  BitBlt(target, 3, 3, 20, 20, blue.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(CountColour(surface, kBlue), 100);  // the 10x10 clip is back
  // Returns to the state before any clip or origin, so the next blit fills all 20 x 20 = 400
  // pixels.
  ASSERT_TRUE(RestoreDC(target, first));
  GetWindowOrgEx(target, &origin);
  EXPECT_EQ(origin.x, 0);
  BitBlt(target, 0, 0, 20, 20, blue.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(CountColour(surface, kBlue), 400);
  EXPECT_FALSE(RestoreDC(target, -1));  // nothing saved any more
  platform::ReleaseSurfaceDC(target);
}

TEST(GdiBlitTest, AlphaBlendUsesConstantAndPerPixelAlpha) {
  MemoryDc target(3, 1, kBlue);
  MemoryDc source(3, 1, 0);
  source.Set(0, 0, 0x80800000);  // red at half alpha, premultiplied
  source.Set(1, 0, kRed);
  source.Set(2, 0, 0x00000000);
  const BLENDFUNCTION perPixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(AlphaBlend(target.dc, 0, 0, 3, 1, source.dc, 0, 0, 3, 1, perPixel));
  // Source plus target times (255 - 128) / 255: red stays 128, and blue drops from 255 to 127. The
  // tolerance of 1 allows for rounding.
  EXPECT_NEAR((target.At(0, 0) >> 16) & 0xFF, 128, 1);
  EXPECT_NEAR(target.At(0, 0) & 0xFF, 127, 1);
  EXPECT_EQ(target.At(1, 0), kRed);
  EXPECT_EQ(target.At(2, 0), kBlue);

  MemoryDc faded(1, 1, kBlue);
  const BLENDFUNCTION constant{AC_SRC_OVER, 0, 128, 0};  // source alpha bytes ignored
  // Source pixel 2 is all zero. With its alpha byte ignored it counts as opaque black, so a
  // constant alpha of 128 leaves blue at 255 * 127 / 255 = 127 and the target opaque.
  ASSERT_TRUE(AlphaBlend(faded.dc, 0, 0, 1, 1, source.dc, 2, 0, 1, 1, constant));
  EXPECT_EQ(faded.At(0, 0) >> 24, 0xFFu);
  EXPECT_NEAR(faded.At(0, 0) & 0xFF, 127, 1);

  // A source rectangle outside the source bitmap fails, as do bad blend functions.
  EXPECT_FALSE(AlphaBlend(target.dc, 0, 0, 3, 1, source.dc, 1, 0, 3, 1, perPixel));
  // The first field is the blend operation, and 1 is not AC_SRC_OVER.
  EXPECT_FALSE(AlphaBlend(target.dc, 0, 0, 3, 1, source.dc, 0, 0, 3, 1, {1, 0, 255, 0}));
}

TEST(GdiBlitTest, StretchBltScalesOnlyTheSourceRectangle) {
  MemoryDc source(2, 1, 0);
  source.Set(0, 0, kRed);
  source.Set(1, 0, kGreen);
  for (int mode : {COLORONCOLOR, HALFTONE}) {
    MemoryDc target(8, 4, 0);
    EXPECT_NE(SetStretchBltMode(target.dc, mode), 0);
    // Only the red column, stretched: no green may bleed in, even with smoothing.
    ASSERT_TRUE(StretchBlt(target.dc, 0, 0, 8, 4, source.dc, 0, 0, 1, 1, SRCCOPY));
    // Row 3 is the last one, so the single source row must have been stretched downwards as well.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(target.At(x, 3), kRed) << mode << " " << x;
  }
  MemoryDc nearest(4, 1, 0);
  SetStretchBltMode(nearest.dc, COLORONCOLOR);
  ASSERT_TRUE(StretchBlt(nearest.dc, 0, 0, 4, 1, source.dc, 0, 0, 2, 1, SRCCOPY));
  // Two pixels become four, two columns for each; columns 1 and 2 lie on either side of the colour
  // change.
  EXPECT_EQ(nearest.At(1, 0), kRed);
  EXPECT_EQ(nearest.At(2, 0), kGreen);
}

TEST(GdiBlitTest, HalftoneAveragesWhereNearestPicks) {
  MemoryDc source(2, 1, 0);
  source.Set(0, 0, kRed);
  source.Set(1, 0, kBlue);
  // Picks red and blue out of a pixel, the two channels that tell the source pixels apart.
  auto channels = [](uint32_t p) { return std::make_pair((p >> 16) & 0xFF, p & 0xFF); };
  for (int mode : {COLORONCOLOR, HALFTONE}) {
    MemoryDc shrunk(1, 1, 0);
    SetStretchBltMode(shrunk.dc, mode);
    ASSERT_TRUE(StretchBlt(shrunk.dc, 0, 0, 1, 1, source.dc, 0, 0, 2, 1, SRCCOPY));
    const auto [red, blue] = channels(shrunk.At(0, 0));
    if (mode == HALFTONE) {
      // The mean of 255 and 0 is about 128; the wide tolerance leaves room for different smoothing
      // filters.
      EXPECT_NEAR(red, 128, 20);  // both source pixels count
      EXPECT_NEAR(blue, 128, 20);
    } else {
      EXPECT_TRUE(shrunk.At(0, 0) == kRed || shrunk.At(0, 0) == kBlue);
    }
    // Shrinking must not mix in transparency from beyond the edge of the source.
    EXPECT_EQ(shrunk.At(0, 0) >> 24, 0xFFu);

    MemoryDc grown(8, 1, 0);
    SetStretchBltMode(grown.dc, mode);
    ASSERT_TRUE(StretchBlt(grown.dc, 0, 0, 8, 1, source.dc, 0, 0, 2, 1, SRCCOPY));
    int mixed = 0;
    for (int x = 0; x < 8; ++x) {
      const auto [r, b] = channels(grown.At(x, 0));
      // A pixel with both red and blue can only come from interpolation, as neither source pixel
      // has both.
      mixed += r > 0 && b > 0;
    }
    // The outermost pixels stay pure in both modes, so smoothing may not fade at the border.
    EXPECT_EQ(grown.At(0, 0), kRed) << mode;
    EXPECT_EQ(grown.At(7, 0), kBlue) << mode;
    if (mode == HALFTONE) {
      EXPECT_GT(mixed, 0);  // a smooth ramp between the two
    } else {
      EXPECT_EQ(mixed, 0);
    }
  }
}

TEST(GdiRegionTest, CombinesAndRoundsRegions) {
  // The squares overlap in (5, 5)-(10, 10). For the union the outside point (12, 2) lies within
  // the bounding box but in neither square, which tells a true union from its bounds.
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN b = CreateRectRgn(5, 5, 15, 15);
  // CombineRgn writes into an existing region, so an empty one is made first.
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  struct Case {
    int mode;
    int kind;
    POINT inside, outside;
  } cases[] = {
      {RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}},    {RGN_OR, COMPLEXREGION, {12, 12}, {12, 2}},
      {RGN_DIFF, COMPLEXREGION, {2, 2}, {7, 7}},  {RGN_XOR, COMPLEXREGION, {12, 12}, {7, 7}},
      {RGN_COPY, SIMPLEREGION, {2, 2}, {12, 12}},
  };
  for (const Case& c : cases) {
    // The kind tells whether the result is one rectangle: the overlap is, while the union and both
    // differences have notches or separate parts.
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.kind) << c.mode;
    EXPECT_TRUE(PtInRegion(out, c.inside.x, c.inside.y)) << c.mode;
    EXPECT_FALSE(PtInRegion(out, c.outside.x, c.outside.y)) << c.mode;
  }
  EXPECT_EQ(CombineRgn(out, a, b, 99), ERROR);

  // A round rectangle leaves its right and bottom edge out and cuts the corners.
  HRGN round = CreateRoundRectRgn(0, 0, 21, 21, 10, 10);
  // The rectangle is 21 wide, so column 19 is the last one inside and column 20 is already out.
  // The 10x10 corner ellipse cuts off the points (0, 0) and (19, 19).
  EXPECT_TRUE(PtInRegion(round, 10, 0));
  EXPECT_TRUE(PtInRegion(round, 19, 10));
  EXPECT_FALSE(PtInRegion(round, 20, 10));
  EXPECT_FALSE(PtInRegion(round, 0, 0));
  EXPECT_FALSE(PtInRegion(round, 19, 19));
  for (HRGN r : {a, b, out, round}) EXPECT_TRUE(DeleteObject(r));
}

TEST(GdiRegionTest, SelectClipRgnIsInDevicePixels) {
  platform::Surface surface(10, 10);
  HDC target = platform::CreateSurfaceDC(&surface);
  MemoryDc green(10, 10, kGreen);
  // With this origin a region read as logical would cover device columns -4 to -3, and nothing
  // would be painted. Pixel 1 being green shows that it was taken as device pixels.
  SetWindowOrgEx(target, 4, 0, nullptr);
  HRGN region = CreateRectRgn(0, 0, 2, 10);
  EXPECT_EQ(SelectClipRgn(target, region), SIMPLEREGION);
  DeleteObject(region);  // the DC keeps its own copy
  BitBlt(target, 0, 0, 20, 10, green.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(surface.PixelAt(1, 5), kGreen);
  EXPECT_EQ(surface.PixelAt(2, 5), 0u);
  // A null region removes the clip, and the whole surface counts as a simple region again.
  EXPECT_EQ(SelectClipRgn(target, nullptr), SIMPLEREGION);
  platform::ReleaseSurfaceDC(target);
}

TEST(GdiObjectTest, DibSectionsAndHandlesAreChecked) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, -3, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  BITMAP described{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof(described), &described), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(described.bmWidth, 4);
  EXPECT_EQ(described.bmHeight, 3);
  // Four pixels of four bytes each.
  EXPECT_EQ(described.bmWidthBytes, 16);
  EXPECT_EQ(described.bmBits, bits);

  struct Bad {
    LONG width, height;
    WORD bits;
  } bad[] = {{4, 3, 32}, {4, -3, 24}, {0, -3, 32}, {4, 0, 32}};  // bottom-up, 24 bpp, empty
  for (const Bad& b : bad) {
    BITMAPINFO wrong = info;
    wrong.bmiHeader.biWidth = b.width;
    wrong.bmiHeader.biHeight = b.height;
    wrong.bmiHeader.biBitCount = b.bits;
    // The first bad row starts with the pointer of the good bitmap still in bits, so it proves
    // that a failed call clears the output.
    EXPECT_EQ(CreateDIBSection(nullptr, &wrong, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
  }

  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  // A new memory DC comes with a bitmap already selected, and that one has to be put back later.
  ASSERT_NE(previous, nullptr);
  EXPECT_FALSE(DeleteObject(bitmap));  // still selected
  // Getting the bitmap back here also shows that the refused delete left it intact.
  EXPECT_EQ(SelectObject(dc, previous), bitmap);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_FALSE(DeleteObject(bitmap));  // stale handle
  // A stale handle is refused and the selection in the DC stays as it was.
  EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
}

TEST(GdiObjectTest, FontsKeepTheirLogicalFont) {
  LOGFONTW stock{};
  ASSERT_EQ(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock),
            static_cast<int>(sizeof(LOGFONTW)));
  // A negative height gives the size of the characters themselves rather than that of the line
  // cell.
  EXPECT_LT(stock.lfHeight, 0);
  // Deleting reports success but changes nothing; the next line finds the font still there.
  EXPECT_TRUE(DeleteObject(GetStockObject(DEFAULT_GUI_FONT)));  // stock objects stay
  EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), static_cast<DWORD>(OBJ_FONT));

  LOGFONTW wanted = stock;
  wanted.lfHeight = -18;
  wanted.lfWeight = FW_BOLD;
  HFONT font = CreateFontIndirectW(&wanted);
  LOGFONTW back{};
  GetObjectW(font, sizeof(back), &back);
  // The sign has to survive as well, as it changes the meaning of the height.
  EXPECT_EQ(back.lfHeight, -18);
  EXPECT_EQ(back.lfWeight, FW_BOLD);
  HDC dc = CreateCompatibleDC(nullptr);
  // A new DC starts with the stock GUI font, which SelectObject returns as the previous object.
  EXPECT_EQ(SelectObject(dc, font), GetStockObject(DEFAULT_GUI_FONT));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
  // The DC goes first because the font is still selected into it.
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(font));
}
