// The render context read back from its pixels: surface life cycle, colour fills and their
// alpha, clips under a window origin, nine-grid images at 150 %, tiling, the GDI piece rule,
// text alpha, ellipsis and measuring, and the alpha bookkeeping of its bitmap.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/ui_render/test_resources.h"
#include "ui/render/auto_clip.h"
#include "ui/render/gdi_bitmap.h"
#include "ui/render/i_brush.h"
#include "ui/render/i_matrix.h"
#include "ui/render/i_path.h"
#include "ui/render/i_pen.h"
#include "ui/render/i_render_context.h"
#include "ui/render/nine_grid.h"
#include "ui/render/render_context_gdiplus.h"
#include "ui/render/render_factory_gdiplus.h"

using ui_render_test::InkOf;
using ui_render_test::PixelAt;
using ui_render_test::TestResources;

namespace {

std::unique_ptr<ui::IRenderContext> MakeContext(int width, int height) {
  ui::RenderFactory_GdiPlus factory;
  auto context = factory.CreateRenderContext();
  EXPECT_TRUE(context->Resize(width, height));
  return context;
}

// A 30x30 source: 10-pixel corners red, edges green, middle blue (opaque).
HBITMAP MakeNineGridSource(uint32_t** bitsOut = nullptr) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 30, -30, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  uint32_t* bits = nullptr;
  HBITMAP bitmap =
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
      bits[y * 30 + x] = edgeX && edgeY ? 0xFFFF0000 : (edgeX || edgeY) ? 0xFF00FF00 : 0xFF0000FF;
    }
  }
  if (bitsOut) *bitsOut = bits;
  return bitmap;
}

}  // namespace

TEST(RenderContextTest, SurfaceLifeCycle) {
  auto context = MakeContext(8, 4);
  EXPECT_EQ(context->GetWidth(), 8);
  context->DrawColor({0, 0, 8, 4}, 0xFF112233u);
  EXPECT_FALSE(context->Resize(8, 4));  // same size: nothing happens
  EXPECT_EQ(PixelAt(*context, 7, 3), 0xFF112233u);
  auto clone = context->Clone();
  EXPECT_EQ(PixelAt(*clone, 7, 3), 0xFF112233u);
  context->Clear();
  EXPECT_EQ(PixelAt(*context, 7, 3), 0u);
  EXPECT_EQ(PixelAt(*clone, 7, 3), 0xFF112233u);

  HBITMAP detached = context->DetachBitmap();
  ASSERT_NE(detached, nullptr);
  EXPECT_EQ(context->GetWidth(), 0);
  EXPECT_EQ(context->GetBits(), nullptr);
  EXPECT_EQ(context->DetachBitmap(), nullptr);
  context->DrawColor({0, 0, 8, 4}, 0xFFFFFFFFu);  // no surface: no effect, no crash
  EXPECT_TRUE(DeleteObject(detached));            // the caller owns it
  EXPECT_TRUE(context->Resize(2, 2));
}

TEST(RenderContextTest, DrawColorFadesOnlyTheAlpha) {
  const struct {
    DWORD color;
    BYTE alpha;
    uint32_t expected;  // premultiplied
  } cases[] = {
      {0xFFFF0000, 128, 0x80800000},
      {0xFFFF0000, 255, 0xFFFF0000},
      {0x80FF0000, 128, 0x40400000},
  };
  for (const auto& c : cases) {
    auto context = MakeContext(2, 2);
    context->DrawColor({0, 0, 2, 2}, c.color, c.alpha);
    EXPECT_EQ(PixelAt(*context, 1, 1), c.expected) << std::hex << c.color << " " << int(c.alpha);
  }
  TestResources resources;
  auto context = MakeContext(2, 2);
  context->DrawColor({0, 0, 2, 2}, std::wstring(L"green"));
  EXPECT_EQ(PixelAt(*context, 0, 0), 0xFF00FF00u);
  context->DrawColor({0, 0, 2, 2}, std::wstring(L"unknown"));  // colour 0 draws nothing visible
  EXPECT_EQ(PixelAt(*context, 0, 0), 0xFF00FF00u);
}

TEST(RenderContextTest, ClipsNestAndFollowTheWindowOrigin) {
  auto context = MakeContext(30, 30);
  const POINT old = context->SetWindowOrg({5, 5});
  EXPECT_EQ(old.x, 0);
  EXPECT_EQ(context->OffsetWindowOrg({1, 1}).x, 5);
  context->SetWindowOrg({5, 5});
  {
    ui::AutoClip clip(context.get(), {10, 10, 20, 20});
    {
      ui::AutoClip inner(context.get(), {15, 15, 40, 40});
      context->DrawColor({0, 0, 40, 40}, 0xFFFF0000u);
    }
    EXPECT_EQ(PixelAt(*context, 10, 10), 0xFFFF0000u);  // logical (15, 15)
    EXPECT_EQ(PixelAt(*context, 9, 9), 0u);
    context->DrawColor({0, 0, 40, 40}, 0xFF0000FFu);  // the inner clip is gone
  }
  // The rectangle as drawn through the origin: device (5, 5)-(15, 15).
  EXPECT_EQ(PixelAt(*context, 5, 5), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(*context, 14, 14), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(*context, 15, 15), 0u);
  EXPECT_EQ(PixelAt(*context, 4, 5), 0u);
  context->DrawColor({0, 0, 40, 40}, 0xFF00FF00u);  // no clip left
  EXPECT_EQ(PixelAt(*context, 20, 20), 0xFF00FF00u);

  ui::AutoClip disabled(context.get(), {0, 0, 1, 1}, false);
  context->SetWindowOrg({0, 0});
  context->SetRoundClip({0, 0, 20, 20}, 10, 10);
  context->DrawColor({0, 0, 30, 30}, 0xFFFFFFFFu);
  EXPECT_NE(PixelAt(*context, 0, 0), 0xFFFFFFFFu);  // a cut corner
  EXPECT_EQ(PixelAt(*context, 0, 10), 0xFFFFFFFFu);
  EXPECT_EQ(PixelAt(*context, 19, 10), 0xFFFFFFFFu);  // up to the right edge
  EXPECT_NE(PixelAt(*context, 20, 10), 0xFFFFFFFFu);
  context->ClearClip();
}

TEST(RenderContextTest, NineGridScalesCornersAt150Percent) {
  TestResources resources(150);
  HBITMAP bitmap = MakeNineGridSource();
  std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromHBITMAP(bitmap, nullptr));
  for (bool gdiplus : {false, true}) {
    auto context = MakeContext(90, 90);
    const RECT all{0, 0, 90, 90}, source{0, 0, 30, 30}, corners{10, 10, 10, 10};
    if (gdiplus) {
      context->DrawImage(all, image.get(), all, source, corners);
    } else {
      context->DrawImage(all, bitmap, false, all, source, corners);
    }
    // 15x15 destination corners from 10x10 source corners.
    for (POINT p : {POINT{0, 0}, POINT{14, 14}, POINT{75, 0}, POINT{89, 89}, POINT{0, 75}}) {
      EXPECT_EQ(PixelAt(*context, p.x, p.y), 0xFFFF0000u) << gdiplus << " " << p.x << "," << p.y;
    }
    EXPECT_EQ(PixelAt(*context, 16, 5), 0xFF00FF00u) << gdiplus;
    EXPECT_EQ(PixelAt(*context, 5, 16), 0xFF00FF00u) << gdiplus;
    EXPECT_EQ(PixelAt(*context, 16, 16), 0xFF0000FFu) << gdiplus;
    EXPECT_EQ(PixelAt(*context, 74, 74), 0xFF0000FFu) << gdiplus;
  }
  DeleteObject(bitmap);
}

TEST(RenderContextTest, NineGridFadesAndSkipsWhatMissesThePaintRect) {
  HBITMAP bitmap = MakeNineGridSource();
  auto context = MakeContext(30, 30);
  const RECT all{0, 0, 30, 30};
  context->DrawImage({40, 40, 50, 50}, bitmap, false, all, all, {10, 10, 10, 10});
  EXPECT_EQ(InkOf(*context).count, 0);
  context->DrawImage(all, bitmap, false, all, all, {10, 10, 10, 10}, 128);
  EXPECT_NEAR(static_cast<int>(PixelAt(*context, 15, 15) >> 24), 128, 1);
  context->Clear();
  context->DrawImage(all, nullptr, false, all, all, {0, 0, 0, 0});
  EXPECT_EQ(InkOf(*context).count, 0);
  DeleteObject(bitmap);
}

TEST(RenderContextTest, OpaqueGdiPiecesBlendOneToOneAndCopyWhenStretched) {
  // The source claims to be opaque but has a transparent pixel: a copy takes it over, a blend
  // leaves the destination.
  uint32_t* bits = nullptr;
  HBITMAP bitmap = MakeNineGridSource(&bits);
  for (int y = 14; y < 16; ++y) {
    for (int x = 14; x < 16; ++x) bits[y * 30 + x] = 0;
  }
  for (int size : {30, 60}) {
    auto context = MakeContext(60, 60);
    context->DrawColor({0, 0, 60, 60}, 0xFFFFFFFFu);
    context->DrawImage({0, 0, 60, 60}, bitmap, false, {0, 0, size, size}, {0, 0, 30, 30},
                       {0, 0, 0, 0});
    const int at = size == 30 ? 15 : 29;  // inside the hole
    if (size == 30) {
      EXPECT_EQ(PixelAt(*context, at, at), 0xFFFFFFFFu);  // AlphaBlend kept the white
    } else {
      EXPECT_EQ(PixelAt(*context, at, at) >> 24, 0u);  // StretchBlt copied the hole
    }
  }
  // On a transparent context every piece blends.
  auto transparent = MakeContext(60, 60);
  EXPECT_FALSE(transparent->SetRenderTransparent(true));
  EXPECT_TRUE(transparent->IsRenderTransparent());
  transparent->DrawColor({0, 0, 60, 60}, 0xFFFFFFFFu);
  transparent->DrawImage({0, 0, 60, 60}, bitmap, false, {0, 0, 60, 60}, {0, 0, 30, 30},
                         {0, 0, 0, 0});
  EXPECT_EQ(PixelAt(*transparent, 29, 29), 0xFFFFFFFFu);
  DeleteObject(bitmap);
}

TEST(NineGridTest, TilesTheMiddleAndCutsTheLastTile) {
  const RECT paint{0, 0, 1000, 1000};
  // Source middle 30 wide (corners 10 of a 50-wide source), destination middle 100 wide.
  auto pieces = ui::NineGrid::Layout(paint, {0, 0, 120, 50}, {0, 0, 50, 50}, {10, 0, 10, 0},
                                     {10, 0, 10, 0}, true, false);
  ASSERT_EQ(pieces.size(), 6u);  // four columns, then the left and right edges
  EXPECT_EQ(pieces[0].dest.left, 10);
  EXPECT_EQ(pieces[3].dest.left, 100);
  EXPECT_EQ(pieces[3].dest.right, 110);
  EXPECT_EQ(pieces[3].source.left, 10);
  EXPECT_EQ(pieces[3].source.right, 20);  // the first 10 source pixels of the tile
  EXPECT_EQ(pieces[3].dest.bottom, 50);   // columns span the whole middle height
  EXPECT_EQ(pieces[3].source.bottom, 50);

  auto both = ui::NineGrid::Layout(paint, {0, 0, 70, 70}, {0, 0, 30, 30}, {0, 0, 0, 0},
                                   {0, 0, 0, 0}, true, true);
  EXPECT_EQ(both.size(), 9u);  // 3 x 3 tiles, the last row and column 10 pixels
  EXPECT_EQ(both.back().dest.right - both.back().dest.left, 10);
  EXPECT_EQ(both.back().source.bottom - both.back().source.top, 10);

  // Corners covering the whole source: the middle stretches instead of tiling forever.
  auto covered = ui::NineGrid::Layout(paint, {0, 0, 100, 20}, {0, 0, 20, 20}, {10, 0, 10, 0},
                                      {10, 0, 10, 0}, true, false);
  EXPECT_EQ(covered.size(), 3u);
}

TEST(RenderContextTest, TextAlphaAndEllipsis) {
  TestResources resources;
  auto context = MakeContext(200, 40);
  context->DrawText({0, 0, 200, 40}, L"Label", 0xFF336699u, L"", DT_SINGLELINE | DT_VCENTER);
  const ui_render_test::Ink ink = InkOf(*context);
  EXPECT_EQ(ink.maxAlpha, 254);  // an opaque colour draws at 254
  bool sameColour = false;
  for (int y = 0; y < 40 && !sameColour; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (PixelAt(*context, x, y) >> 24 == 254) {
        const uint32_t p = PixelAt(*context, x, y);
        EXPECT_NEAR((p >> 16) & 0xFF, 0x33 * 254 / 255, 1);
        EXPECT_NEAR(p & 0xFF, 0x99 * 254 / 255, 1);
        sameColour = true;
        break;
      }
    }
  }
  EXPECT_TRUE(sameColour);

  context->Clear();
  context->DrawText({0, 0, 200, 40}, L"Label", 0xFF000000u, L"", DT_SINGLELINE, 128);
  EXPECT_EQ(InkOf(*context).maxAlpha, 128);

  auto label = MakeContext(200, 40);
  label->DrawText({10, 0, 70, 40}, L"A label far too long for sixty pixels", 0xFF000000u, L"",
                  0x8120);
  const ui_render_test::Ink cut = InkOf(*label);
  EXPECT_GT(cut.count, 30);
  EXPECT_GE(cut.left, 10);
  EXPECT_LE(cut.right, 70);
  // The last columns hold the ellipsis' dots, low on the line, rather than cut letters.
  const ui_render_test::Ink dots = InkOf(*label, cut.right - 8);
  EXPECT_GT(dots.count, 0);
  EXPECT_GT(dots.top, (cut.top + cut.bottom) / 2);

  auto none = MakeContext(50, 20);
  none->DrawText({0, 0, 50, 20}, L"", 0xFF000000u, L"", 0);
  none->DrawText({0, 0, 50, 20}, L"text", 0xFF000000u, L"missing font", 0);
  EXPECT_EQ(InkOf(*none).count, 0);
}

TEST(RenderContextTest, MeasureText) {
  TestResources resources;
  auto context = MakeContext(1, 1);
  const RECT missing = context->MeasureText(L"abc", L"missing font", 0);
  EXPECT_EQ(missing.right, 1);
  EXPECT_EQ(missing.bottom, 1);
  const std::wstring text = L"several words that wrap at a narrow width";
  const RECT line = context->MeasureText(text, L"", DT_SINGLELINE, 80);
  const RECT wrapped = context->MeasureText(text, L"", 0, 80);
  const RECT free = context->MeasureText(text, L"", 0);
  EXPECT_GT(free.right, 200);
  EXPECT_EQ(line.bottom, free.bottom);  // single line: no wrapping at the width
  EXPECT_GT(wrapped.bottom, 2 * free.bottom - 4);
  EXPECT_LE(wrapped.right, 81);
  const RECT cjk = context->MeasureText(L"测试", L"cjk", DT_SINGLELINE, 200);
  EXPECT_NEAR(cjk.right, 37, 4);  // two 18-pixel ems plus one
}

TEST(RenderContextTest, ShapesAndPaths) {
  ui::RenderFactory_GdiPlus factory;
  auto context = MakeContext(40, 40);
  context->DrawRect({5, 5, 20, 20}, 1, 0xFFFF0000u);
  EXPECT_EQ(PixelAt(*context, 5, 10), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(*context, 20, 10), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(*context, 12, 12), 0u);
  context->Clear();
  context->DrawLine({0, 30, 39, 30}, 1, 0xFF00FF00u);
  EXPECT_EQ(PixelAt(*context, 20, 30), 0xFF00FF00u);
  context->Clear();
  context->FillEllipse({0, 0, 40, 40}, 0xFF0000FFu);
  EXPECT_EQ(PixelAt(*context, 20, 20), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(*context, 1, 1), 0u);
  context->Clear();
  context->DrawRoundRect({2, 2, 38, 38}, {10, 10}, 2, 0xFFFFFFFFu);
  EXPECT_GT(PixelAt(*context, 20, 2) >> 24, 100u);
  EXPECT_EQ(PixelAt(*context, 2, 2) >> 24, 0u);  // the corner is rounded away
  EXPECT_EQ(PixelAt(*context, 20, 20), 0u);

  context->Clear();
  auto path = factory.CreatePath();
  path->AddRect(10, 10, 30, 30);
  auto brush = factory.CreateBrush(0xFF123456u);
  context->FillPath(path.get(), brush.get());
  EXPECT_EQ(PixelAt(*context, 20, 20), 0xFF123456u);
  auto pen = factory.CreatePen(0xFFFF0000u, 3);
  EXPECT_EQ(pen->GetWidth(), 3);
  pen->SetWidth(2);
  EXPECT_EQ(pen->GetWidth(), 2);
  context->DrawPath(path.get(), pen.get());
  EXPECT_EQ(PixelAt(*context, 10, 20), 0xFFFF0000u);
  context->DrawPath(nullptr, pen.get());  // missing objects draw nothing
  context->FillPath(path.get(), nullptr);
}

TEST(RenderObjectsTest, PathsMatricesPensAndBrushes) {
  ui::RenderFactory_GdiPlus factory;
  auto path = factory.CreatePath();
  EXPECT_EQ(path->GetFillMode(), 0);
  path->AddRect(20, 10, 22, 12);
  auto matrix = factory.CreateMatrix();
  matrix->RotateAt(90, {10, 10});  // (20, 10) turns to (10, 20) about the centre
  auto copy = path->Clone();
  path->Transform(matrix.get());
  const RECT turned = path->GetBounds(nullptr);
  EXPECT_EQ(turned.left, 8);
  EXPECT_EQ(turned.top, 20);
  EXPECT_EQ(turned.right, 10);
  EXPECT_EQ(turned.bottom, 22);
  EXPECT_EQ(copy->GetBounds(nullptr).left, 20);  // the clone kept its own points
  path->Transform(nullptr);                      // a missing matrix changes nothing
  EXPECT_EQ(path->GetBounds(nullptr).left, 8);

  auto shifted = factory.CreateMatrix();
  shifted->Translate(5, 0);
  shifted->Scale(2, 2);  // prepended: points are scaled first, then moved
  copy->Transform(shifted.get());
  EXPECT_EQ(copy->GetBounds(nullptr).left, 45);

  auto pen = factory.CreatePen(0xFF00FF00u, 4);
  pen->SetLineJoin(2);
  pen->SetDashStyle(1);
  auto penCopy = pen->Clone();
  EXPECT_EQ(penCopy->GetWidth(), 4);
  EXPECT_EQ(penCopy->GetColor(), 0xFF00FF00u);
  EXPECT_EQ(penCopy->GetLineJoin(), 2);
  EXPECT_EQ(penCopy->GetDashStyle(), 1);
  auto ring = factory.CreatePath();
  ring->AddRect(0, 0, 40, 40);
  EXPECT_TRUE(ring->ContainsPoint(20, 20));
  EXPECT_FALSE(ring->StrokeContainsPoint(20, 20, pen.get()));
  EXPECT_TRUE(ring->StrokeContainsPoint(1, 20, pen.get()));
  const RECT widened = ring->GetBounds(pen.get());
  EXPECT_EQ(widened.left, -2);

  auto brush = factory.CreateBrush(0x80112233u);
  EXPECT_EQ(brush->Clone()->GetColor(), 0x80112233u);
  EXPECT_EQ(brush->GetBitmap(), nullptr);
  HBITMAP tile = MakeNineGridSource();
  auto texture = factory.CreateBrush(tile);
  DeleteObject(tile);  // the brush keeps its own copy
  EXPECT_EQ(texture->GetColor(), 0u);
  auto context = MakeContext(70, 40);
  auto square = factory.CreatePath();
  square->AddRect(0, 0, 70, 40);
  context->FillPath(square.get(), texture->Clone().get());
  EXPECT_EQ(PixelAt(*context, 1, 1), 0xFFFF0000u);    // tile corner
  EXPECT_EQ(PixelAt(*context, 15, 15), 0xFF0000FFu);  // tile middle
  EXPECT_EQ(PixelAt(*context, 45, 15), 0xFF0000FFu);  // the next tile's middle
}

TEST(GdiBitmapTest, InitAndAlphaBookkeeping) {
  HDC dc = CreateCompatibleDC(nullptr);
  ui::GdiBitmap bitmap;
  EXPECT_FALSE(bitmap.Init(dc, 0, 10, true));
  EXPECT_EQ(bitmap.GetBits(), nullptr);
  bitmap.ClearAlpha({0, 0, 10, 10}, 5);  // nothing without pixels

  ASSERT_TRUE(bitmap.Init(dc, 4, 4, true));
  bitmap.ClearAlpha({-5, -5, 10, 10}, 9);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(bitmap.GetBits()[i], 9);

  ASSERT_TRUE(bitmap.Init(dc, 10, 10, true));
  BYTE* bits = bitmap.GetBits();
  for (int i = 0; i < 100; ++i) bits[i * 4 + 3] = (i % 2) ? 7 : 100;
  bitmap.RestoreAlpha({0, 0, 10, 10}, {2, 2, 2, 2}, 7);
  auto alphaAt = [&](int x, int y) { return bits[(y * 10 + x) * 4 + 3]; };
  EXPECT_EQ(alphaAt(1, 1), 7);  // corner areas untouched
  EXPECT_EQ(alphaAt(0, 0), 100);
  EXPECT_EQ(alphaAt(9, 9), 7);
  EXPECT_EQ(alphaAt(5, 1), 0);    // 7 -> transparent (row 1 inside the columns)
  EXPECT_EQ(alphaAt(4, 1), 255);  // anything else -> opaque
  bitmap.RestoreAlpha({0, 0, 10, 10}, {0, 0, 0, 0}, 0);
  EXPECT_EQ(alphaAt(5, 1), 255);  // value 0 makes every treated pixel opaque
  EXPECT_EQ(bits[0], 0);          // colour bytes are left alone
  DeleteDC(dc);
}
