// The text effect: outline colours, gradients and outlines read back from the pixels, bold
// glyphs, character spacing and alignment, and the cutting of texts into display units.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/ui_render/test_resources.h"
#include "ui/render/arabic_segmenter.h"
#include "ui/render/render_context_gdiplus.h"
#include "ui/render/render_factory_gdiplus.h"
#include "ui/render/text_effect_gdiplus.h"

using ui_render_test::InkOf;
using ui_render_test::PixelAt;
using ui_render_test::TestResources;

namespace {

std::unique_ptr<ui::IRenderContext> MakeContext(int width, int height) {
  auto context = ui::RenderFactory_GdiPlus().CreateRenderContext();
  EXPECT_TRUE(context->Resize(width, height));
  return context;
}

uint32_t Straight(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  auto c = [a](uint32_t v) { return std::min(255u, (v * 255 + a / 2) / a); };
  return (a << 24) | (c((p >> 16) & 0xFF) << 16) | (c((p >> 8) & 0xFF) << 8) | c(p & 0xFF);
}

}  // namespace

TEST(TextEffectTest, OutlineColours) {
  ui::TextEffect_GdiPlus effect;
  effect.SetOutline(0xFFFF0000, 0xFF0000FF, 5, false);
  EXPECT_EQ(effect.outline_colors(),
            (std::vector<DWORD>{0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}));
  effect.SetOutline(0x80000000, 0x80FFFFFF, 3, true);
  const std::vector<DWORD>& colours = effect.outline_colors();
  ASSERT_EQ(colours.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(colours[i] >> 24, 0xFFu);  // opaque whatever the input alpha
    if (i > 0) {
      EXPECT_GT(colours[i] & 0xFF, colours[i - 1] & 0xFF);
    }
  }
  EXPECT_LT(colours[0] & 0xFF, 128u);
  effect.SetOutline(0xFFFF0000, 0xFF0000FF, 0, false);
  EXPECT_TRUE(effect.outline_colors().empty());
}

// A skin's outline width reaches the effect unchecked: one wider than the limit draws no
// outline instead of sizing the colours and strokes by it.
TEST(TextEffectTest, OutlineWidthIsBounded) {
  constexpr int kMax = ui::TextEffect_GdiPlus::kMaxOutlineWidth;
  const struct {
    int width;
    bool gradient;
    size_t colours;
  } cases[] = {{kMax, false, kMax},
               {kMax, true, kMax},
               {kMax + 1, false, 0},
               {kMax + 1, true, 0},
               {1 << 20, false, 0},
               {1 << 20, true, 0},
               {std::numeric_limits<int>::max(), false, 0}};
  for (const auto& c : cases) {
    ui::TextEffect_GdiPlus effect;
    effect.SetOutline(0xFFFF0000, 0xFF0000FF, c.width, c.gradient);
    EXPECT_EQ(effect.outline_colors().size(), c.colours) << c.width << " " << c.gradient;
  }
}

TEST(TextEffectTest, OutlineSurroundsTheFill) {
  TestResources resources;
  auto context = MakeContext(200, 60);
  auto effect = ui::RenderFactory_GdiPlus().CreateTextEffect();
  effect->SetOutline(0xFFFF0000, 0xFF0000FF, 4, false);
  context->DrawText({10, 10, 190, 50}, L"IIII", 0xFF00FF00, L"", 0, effect.get());
  int green = 0, outline = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      const uint32_t p = Straight(PixelAt(*context, x, y));
      if (p == 0xFF00FF00) ++green;
      if (p == 0xFF0000FF || p == 0xFFFF0000) ++outline;
    }
  }
  EXPECT_GT(green, 20);
  EXPECT_GT(outline, 20);
  // From the left of the first glyph inwards: the widest (outer) pen in blue, then the inner
  // pen in red, then the green fill.
  const ui_render_test::Ink ink = InkOf(*context);
  const int row = (ink.top + ink.bottom) / 2;
  std::vector<uint32_t> layers;
  for (int x = ink.left; x < ink.right && layers.size() < 3; ++x) {
    const uint32_t p = Straight(PixelAt(*context, x, row));
    const bool pure = p == 0xFF0000FF || p == 0xFFFF0000 || p == 0xFF00FF00;
    if (pure && (layers.empty() || layers.back() != p)) layers.push_back(p);
  }
  EXPECT_EQ(layers, (std::vector<uint32_t>{0xFF0000FF, 0xFFFF0000, 0xFF00FF00}));
}

TEST(TextEffectTest, GradientFillRunsDiagonally) {
  TestResources resources;
  auto context = MakeContext(120, 120);
  auto effect = ui::RenderFactory_GdiPlus().CreateTextEffect();
  effect->SetGradient(0xFFFF0000, 0xFF0000FF, 1.0f, 1.0f);  // one run over the whole rect
  context->DrawText({0, 0, 120, 120}, L"\u2588", 0xFF000000, L"big", 0, effect.get());
  // A full block glyph: red towards the top left, blue towards the bottom right.
  const ui_render_test::Ink ink = InkOf(*context);
  ASSERT_GT(ink.count, 50);
  const uint32_t first = Straight(PixelAt(*context, ink.left + 1, ink.top + 1));
  const uint32_t last = Straight(PixelAt(*context, ink.right - 2, ink.bottom - 2));
  EXPECT_GT((first >> 16) & 0xFF, first & 0xFF);
  EXPECT_GT(last & 0xFF, (last >> 16) & 0xFF);

  // A gradient over no area has no direction: nothing is filled.
  auto flat = MakeContext(120, 120);
  flat->DrawText({0, 0, 120, 0}, L"\u2588", 0xFF000000, L"big", 0, effect.get());
  EXPECT_EQ(InkOf(*flat).count, 0);
}

TEST(TextEffectTest, GlyphsAreAlwaysBold) {
  TestResources resources;
  ui::RenderContext_GdiPlus::SetTextAntiAlias(true);
  auto plain = MakeContext(200, 40);
  plain->DrawText({0, 0, 200, 40}, L"lllll", 0xFF000000, L"", 0);
  auto effect = ui::RenderFactory_GdiPlus().CreateTextEffect();
  auto bold = MakeContext(200, 40);
  bold->DrawText({0, 0, 200, 40}, L"lllll", 0xFF000000, L"", 0, effect.get());
  ui::RenderContext_GdiPlus::SetTextAntiAlias(false);
  EXPECT_GT(InkOf(*bold).strong, InkOf(*plain).strong * 5 / 4);
}

TEST(TextEffectTest, SpacingPlacesUnitsOneByOne) {
  TestResources resources;
  auto effect = ui::RenderFactory_GdiPlus().CreateTextEffect();
  auto tight = MakeContext(300, 40);
  tight->DrawText({0, 0, 300, 40}, L"a b", 0xFF000000, L"", 0, effect.get());
  effect->SetCharSpacing(10);
  EXPECT_EQ(effect->GetCharSpacing(), 10);
  auto spaced = MakeContext(300, 40);
  spaced->DrawText({0, 0, 300, 40}, L"a b", 0xFF000000, L"", 0, effect.get());
  // Two gaps of 10 pixels more (after the a and after the blank).
  EXPECT_NEAR(InkOf(*spaced).right - InkOf(*tight).right, 20, 3);

  // Right-aligned: the last unit ends at the rectangle's right edge.
  auto right = MakeContext(300, 40);
  right->DrawText({0, 0, 250, 40}, L"abc", 0xFF000000, L"", DT_RIGHT, effect.get());
  EXPECT_NEAR(InkOf(*right).right, 250, 3);

  // Two lines with an empty line between them: two lines of ink.
  auto lines = MakeContext(300, 100);
  lines->DrawText({0, 0, 300, 100}, L"ab\n\ncd", 0xFF000000, L"", 0, effect.get());
  const ui_render_test::Ink ink = InkOf(*lines);
  EXPECT_GT(ink.bottom - ink.top, 25);
  EXPECT_LT(ink.bottom - ink.top, 50);
}

TEST(TextEffectTest, CutsTextsIntoDisplayUnits) {
  ui::TextEffect_GdiPlus effect;
  effect.CutIntoLines(L"a b\n\nc");
  ASSERT_EQ(effect.cached_lines().size(), 2u);
  EXPECT_EQ(effect.cached_lines()[0], (std::vector<std::wstring>{L"a", L" ", L"b"}));
  EXPECT_EQ(effect.cached_lines()[1], (std::vector<std::wstring>{L"c"}));

  // A Thai consonant and its following mark are one unit; only one mark is joined.
  effect.CutIntoLines(L"\u0E01\u0E31\u0E48\u0E02");
  ASSERT_EQ(effect.cached_lines().size(), 1u);
  EXPECT_EQ(effect.cached_lines()[0],
            (std::vector<std::wstring>{L"\u0E01\u0E31", L"\u0E48", L"\u0E02"}));

  // Arabic: joining letters stay together and the units are reversed for drawing.
  effect.CutIntoLines(L"\u0628\u0627 \u0644\u0627");  // beh+alef, blank, lam-alef
  ASSERT_EQ(effect.cached_lines().size(), 1u);
  EXPECT_EQ(effect.cached_lines()[0],
            (std::vector<std::wstring>{L"\u0644\u0627", L" ", L"\u0628\u0627"}));

  effect.CutIntoLines(L"");
  EXPECT_TRUE(effect.cached_lines().empty());
}

TEST(ArabicSegmenterTest, CoversEveryCharacterOnce) {
  const std::wstring line = L"\u0633\u0644\u0627\u0645 \u0639\u0644\u064E\u064A\u0643\u0645 1";
  std::wstring joined;
  for (const std::wstring& unit : ui::ArabicSegmenter::Segment(line)) joined += unit;
  EXPECT_EQ(joined, line);
  // Seen-lam join, lam-alef pair, alef ends the unit (it joins nothing after it).
  const auto units = ui::ArabicSegmenter::Segment(L"\u0633\u0644\u0627\u0645");
  EXPECT_EQ(units, (std::vector<std::wstring>{L"\u0633\u0644\u0627", L"\u0645"}));
  // A combining mark stays with its letter and does not break the join.
  const auto marked = ui::ArabicSegmenter::Segment(L"\u0644\u064E\u064A");
  EXPECT_EQ(marked, (std::vector<std::wstring>{L"\u0644\u064E\u064A"}));
}
