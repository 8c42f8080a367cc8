// Images of the UI: building drawable images from decoded bitmaps (alpha decision, frames,
// delays), parsing image attribute texts, and painting state images and colours with their
// fallbacks and the hot fade.
#include "ui/render/image.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/image_fixtures.h"
#include "tests/ui_render/test_resources.h"
#include "ui/render/image_attribute.h"
#include "ui/render/image_info.h"
#include "ui/render/render_factory_gdiplus.h"
#include "ui/render/state_color_map.h"
#include "ui/render/state_image_map.h"
#include "ui/render/state_image_owner.h"

using ui_render_test::PixelAt;
using ui_render_test::TestResources;

namespace {

// Turns encoded file bytes into an ImageInfo. The decode result is not checked here, so bytes that
// fail to decode still go on to FromBitmap, which answers with null; callers therefore test the
// returned pointer before reading it.
std::unique_ptr<ui::ImageInfo> Build(const fixtures::Bytes& bytes) {
  auto bitmap = fixtures::DecodeFromMemory(bytes);
  return ui::ImageInfo::FromBitmap(bitmap, L"skin\\image.png");
}

// Records the draws a state image asks for.
class RecordingOwner : public ui::IStateImageOwner {
 public:
  bool HasHotFade() const override { return hotFade; }
  int GetHotAlpha() const override { return hotAlpha; }
  // The context goes unused, which is why the state image tests can paint with nullptr. A negative
  // fade means "use the image's own", so the recorded value is the fade that would take effect. An
  // empty file name reports that nothing was drawn.
  bool DrawImage(ui::IRenderContext*, ui::Image& image, const std::wstring&, int fade) override {
    draws.push_back({image.attribute.file, fade < 0 ? image.attribute.fade : fade});
    return !image.attribute.file.empty();
  }

  struct Draw {
    std::wstring file;
    int fade;
  };
  bool hotFade = false;
  int hotAlpha = 0;
  // Kept in call order and never emptied here, so a test clears it before each further paint it
  // wants to count.
  std::vector<Draw> draws;
};

}  // namespace

TEST(ImageInfoTest, AlphaComesFromFormatPaletteAndPixels) {
  const uint8_t opaque[] = {1, 2, 3, 255, 4, 5, 6, 255};
  // One pixel a single step below 255 is enough to make the whole image count as having alpha.
  const uint8_t translucent[] = {1, 2, 3, 255, 4, 5, 6, 254};
  const uint8_t rgb[] = {1, 2, 3, 4, 5, 6};
  const uint8_t indices[] = {0, 1};
  // Four bytes per palette entry, RGBA: entry 1 has alpha 40, and the second pixel uses it. The
  // opaque map below has three bytes per entry and no alpha.
  const uint8_t translucentMap[] = {255, 0, 0, 255, 0, 0, 255, 40};
  const uint8_t opaqueMap[] = {255, 0, 0, 0, 0, 255};
  const struct {
    const char* name;
    fixtures::Bytes file;
    bool hasAlpha;
  } cases[] = {
      {"opaque ARGB", fixtures::EncodePng(2, 1, PNG_FORMAT_RGBA, opaque), false},
      {"translucent ARGB", fixtures::EncodePng(2, 1, PNG_FORMAT_RGBA, translucent), true},
      {"24-bit", fixtures::EncodePng(2, 1, PNG_FORMAT_RGB, rgb), false},
      {"indexed translucent",
       fixtures::EncodePng(2, 1, PNG_FORMAT_RGBA_COLORMAP, indices, translucentMap, 2), true},
      {"indexed opaque", fixtures::EncodePng(2, 1, PNG_FORMAT_RGB_COLORMAP, indices, opaqueMap, 2),
       false},
  };
  for (const auto& c : cases) {
    auto info = Build(c.file);
    ASSERT_TRUE(info) << c.name;
    EXPECT_EQ(info->hasAlpha, c.hasAlpha) << c.name;
    EXPECT_EQ(info->width, 2) << c.name;
    EXPECT_EQ(info->path, L"skin\\image.png");
    EXPECT_EQ(info->frames.size(), 1u);
    EXPECT_EQ(info->bitmaps.size(), 1u);
    // A still image reports -1 rather than 0, because 0 is a delay that an animated frame can
    // really have.
    EXPECT_EQ(info->GetFrameDelay(0), -1);
  }
}

TEST(ImageInfoTest, AnimatedGifKeepsEveryFrameAndDelay) {
  // Each frame fills its four pixels with one palette index, so a single pixel is enough to tell
  // which frame a bitmap holds.
  const std::vector<fixtures::GifFrame> frames = {
      {{0, 0, 0, 0}, 0, -1}, {{1, 1, 1, 1}, 3, -1}, {{2, 2, 2, 2}, 8, -1}};
  auto info = Build(fixtures::EncodeGif(2, 2, {0xFF0000, 0x00FF00, 0x0000FF}, frames));
  ASSERT_TRUE(info);
  ASSERT_EQ(info->frames.size(), 3u);
  ASSERT_EQ(info->bitmaps.size(), 3u);
  EXPECT_EQ(info->GetFrameDelay(0), 0);
  EXPECT_EQ(info->GetFrameDelay(1), 3);
  EXPECT_EQ(info->GetFrameDelay(2), 8);
  // An index past the last frame gives -1, the same answer as for a still image.
  EXPECT_EQ(info->GetFrameDelay(3), -1);
  // Each frame's GDI bitmap and GDI+ bitmap hold that frame.
  BITMAP described{};
  // For a DIB section, GetObjectW fills bmBits with a pointer to the live pixels, so they can be
  // read without a device context.
  GetObjectW(info->frames[1], sizeof(described), &described);
  EXPECT_EQ(static_cast<const uint32_t*>(described.bmBits)[0], 0xFF00FF00u);
  Gdiplus::Color colour;
  info->bitmaps[2]->GetPixel(1, 1, &colour);
  EXPECT_EQ(colour.GetValue(), 0xFF0000FFu);
  info->bitmaps[0]->GetPixel(0, 0, &colour);
  EXPECT_EQ(colour.GetValue(), 0xFFFF0000u);
}

TEST(ImageInfoTest, FailureLeavesTheBitmapWithTheCaller) {
  const fixtures::Bytes junk = {'n', 'o', 'p', 'e'};
  EXPECT_FALSE(Build(junk));
  // The pointer is passed as an lvalue, so FromBitmap takes it by reference; a null one must give
  // a null result, not a crash.
  std::unique_ptr<Gdiplus::Bitmap> none;
  EXPECT_FALSE(ui::ImageInfo::FromBitmap(none, L"x"));
}

TEST(ImageInfoTest, DrawsThroughTheRenderContext) {
  // Top row: opaque red, blue at alpha 128. Bottom row: opaque green, fully transparent.
  const uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 128, 0, 255, 0, 255, 0, 0, 0, 0};
  auto info = Build(fixtures::EncodePng(2, 2, PNG_FORMAT_RGBA, rgba));
  ASSERT_TRUE(info);
  auto context = ui::RenderFactory_GdiPlus().CreateRenderContext();
  context->Resize(4, 4);
  const RECT all{0, 0, 4, 4};
  // Destination and source are both 2x2 with no corners, so pixels map one to one and can be
  // compared exactly.
  context->DrawImage(all, info->bitmaps[0].get(), {0, 0, 2, 2}, {0, 0, 2, 2}, {0, 0, 0, 0});
  EXPECT_EQ(PixelAt(*context, 0, 0), 0xFFFF0000u);
  // The surface is premultiplied: blue 255 at alpha 128 is stored as 128, or 0x80.
  EXPECT_EQ(PixelAt(*context, 1, 0), 0x80000080u);
  // Without this the second draw would blend over the first, and the alpha values below would no
  // longer show the fade alone.
  context->Clear();
  context->DrawImage(all, info->frames[0], info->hasAlpha, {0, 0, 2, 2}, {0, 0, 2, 2}, {0, 0, 0, 0},
                     128);
  EXPECT_NEAR(static_cast<int>(PixelAt(*context, 0, 1) >> 24), 128, 1);
  EXPECT_EQ(PixelAt(*context, 1, 1), 0u);
}

TEST(ImageAttributeTest, ParsesPairs) {
  TestResources resources(150);
  // Pairs apply in text order. At 150 % a dest edge of 10 becomes 15, but stays 10 if
  // destscale='false' came earlier; the same pair after dest is too late to change it.
  struct Case {
    const wchar_t* text;
    RECT dest;
    std::wstring file;
  } cases[] = {
      {L"file='a.png' dest='0,0,10,10'", {0, 0, 15, 15}, L"a.png"},
      {L"file='a.png' destscale='false' dest='0,0,10,10'", {0, 0, 10, 10}, L"a.png"},
      {L"dest='0,0,10,10' destscale='false'", {0, 0, 15, 15}, L""},
      {L"file='a.png',dest='1,1,2,2'", {-1, -1, -1, -1}, L"a.png"},
      {L"file='a.png'  dest='2,2,4,4'", {3, 3, 6, 6}, L"a.png"},
      {L"destscale='false' dest='5'", {5, 0, 0, 0}, L""},
      {L"file='b.png' dest='1 2 3 4", {-1, -1, -1, -1}, L"b.png"},  // unclosed value
      {L"file = 'c.png'", {-1, -1, -1, -1}, L"c.png"},
      {L"file='' dest=", {-1, -1, -1, -1}, L""},
  };
  for (const Case& c : cases) {
    // A fresh attribute per case starts with dest at -1, so -1 in a result shows that dest was
    // never set. That happens after a comma between pairs or an unclosed quote, while pairs parsed
    // before that point are kept.
    ui::ImageAttribute attribute;
    attribute.ApplyAttributeString(c.text);
    EXPECT_EQ(attribute.file, c.file) << c.text;
    EXPECT_EQ(attribute.dest.left, c.dest.left) << c.text;
    EXPECT_EQ(attribute.dest.top, c.dest.top) << c.text;
    EXPECT_EQ(attribute.dest.right, c.dest.right) << c.text;
    EXPECT_EQ(attribute.dest.bottom, c.dest.bottom) << c.text;
  }

  ui::ImageAttribute attribute;
  attribute.ApplyAttributeString(
      L"fade='300' xtiled='True' ytiled='true' playcount='3' corner='1,2,3,4' source='5,6,7,8'");
  // 300 - 256 = 44.
  EXPECT_EQ(attribute.fade, 44);  // kept in 8 bits
  // The value is case-sensitive: 'True' does not switch tiling on, 'true' does.
  EXPECT_FALSE(attribute.xtiled);
  EXPECT_TRUE(attribute.ytiled);
  EXPECT_EQ(attribute.playCount, 3);
  // Corners also stay in source pixels at 150 %, where a scaled 4 would be 6; the render context
  // scales the destination corners when it draws.
  EXPECT_EQ(attribute.corner.bottom, 4);
  EXPECT_EQ(attribute.source.left, 5);  // never scaled
  attribute.Init();
  EXPECT_EQ(attribute.fade, 255);
  EXPECT_EQ(attribute.playCount, -1);
  EXPECT_EQ(attribute.source.left, -1);
}

TEST(StateImageMapTest, SetImageAndSizingImage) {
  ui::StateImageMap map;
  RecordingOwner owner;
  // The owner's address is handed on to each state image, not a copy, so the owner must outlive
  // any painting through the map.
  map.SetControl(&owner);
  EXPECT_EQ(map.stateImages.size(), 4u);
  EXPECT_EQ(map.stateImages[ui::kStateImageFore].owner, &owner);
  EXPECT_EQ(map.GetSizingImage(ui::kStateImageBk), nullptr);

  map.SetImage(ui::kStateImageBk, ui::kControlStatePushed, L"pushed.png");
  ui::Image* sizing = map.GetSizingImage(ui::kStateImageBk);
  ASSERT_NE(sizing, nullptr);
  EXPECT_EQ(sizing->attribute.file, L"pushed.png");  // a bare file name names the file
  EXPECT_EQ(sizing->attribute.dest.left, -1);
  map.SetImage(ui::kStateImageBk, ui::kControlStateHot, L"file='hot.png' fade='100'");
  // With both set, the hot image is chosen ahead of the pushed one.
  EXPECT_EQ(map.GetSizingImage(ui::kStateImageBk)->attribute.file, L"hot.png");

  // This reference is read again after the next SetImage, which must therefore update the entry in
  // place instead of replacing it.
  ui::Image& hot = map.stateImages[ui::kStateImageBk].images[ui::kControlStateHot];
  hot.currentFrame = 2;
  hot.animating = true;
  map.SetImage(ui::kStateImageBk, ui::kControlStateHot, L"other.png");
  EXPECT_EQ(hot.currentFrame, 0);
  EXPECT_FALSE(hot.animating);
  // The earlier fade of 100 does not carry over: a new text starts from the defaults.
  EXPECT_EQ(hot.attribute.fade, 255);
}

TEST(StateImageTest, FallsBackFromPushedAndDisabled) {
  ui::StateImageMap map;
  RecordingOwner owner;
  map.SetControl(&owner);
  map.SetImage(ui::kStateImageBk, ui::kControlStateNormal, L"normal.png");
  map.SetImage(ui::kStateImageBk, ui::kControlStateHot, L"file='hot.png' fade='100'");
  ui::StateImage& images = map.stateImages[ui::kStateImageBk];

  // A pushed button without a pushed image shows its hot image at full opacity.
  EXPECT_TRUE(images.PaintStateImage(nullptr, ui::kControlStatePushed, L""));
  ASSERT_EQ(owner.draws.size(), 1u);
  EXPECT_EQ(owner.draws[0].file, L"hot.png");
  // The hot image's own fade is 100, so 255 here proves that the fallback passes an explicit fade
  // instead of a negative one.
  EXPECT_EQ(owner.draws[0].fade, 255);

  owner.draws.clear();
  images.PaintStateImage(nullptr, ui::kControlStateDisabled, L"");
  ASSERT_EQ(owner.draws.size(), 1u);
  // Disabled goes straight to normal and skips the hot image, although one is set.
  EXPECT_EQ(owner.draws[0].file, L"normal.png");

  // Hot without a hot image draws the normal one.
  ui::StateImageMap bare;
  bare.SetControl(&owner);
  bare.SetImage(ui::kStateImageBk, ui::kControlStateNormal, L"normal.png");
  owner.draws.clear();
  bare.stateImages[ui::kStateImageBk].PaintStateImage(nullptr, ui::kControlStateHot, L"");
  ASSERT_EQ(owner.draws.size(), 1u);
  EXPECT_EQ(owner.draws[0].file, L"normal.png");
}

TEST(StateImageTest, HotFadeBlendsNormalAndHot) {
  ui::StateImageMap map;
  RecordingOwner owner;
  owner.hotFade = true;
  owner.hotAlpha = 128;
  map.SetControl(&owner);
  map.SetImage(ui::kStateImageBk, ui::kControlStateNormal, L"file='button.png' fade='200'");
  map.SetImage(ui::kStateImageBk, ui::kControlStateHot, L"file='button.png' fade='100'");
  ui::StateImage& images = map.stateImages[ui::kStateImageBk];

  // The same file and source: one draw with the blended fade.
  images.PaintStateImage(nullptr, ui::kControlStateNormal, L"");
  ASSERT_EQ(owner.draws.size(), 1u);
  // 127/255 * 200 + 128/255 * 100 is about 149.8, cut to 149. The blend applies even though the
  // state painted is normal.
  EXPECT_EQ(owner.draws[0].fade, static_cast<int>((1 - 128 / 255.0) * 200 + 128 / 255.0 * 100));

  // Different files: the normal image, then the hot one faded by the hot alpha.
  map.SetImage(ui::kStateImageBk, ui::kControlStateHot, L"file='glow.png' fade='200'");
  owner.draws.clear();
  images.PaintStateImage(nullptr, ui::kControlStateHot, L"");
  ASSERT_EQ(owner.draws.size(), 2u);
  EXPECT_EQ(owner.draws[0].file, L"button.png");
  EXPECT_EQ(owner.draws[1].file, L"glow.png");
  // 200 * 128 / 255 is 100 in integer arithmetic: the hot image's own fade scaled by the hot
  // alpha.
  EXPECT_EQ(owner.draws[1].fade, 200 * 128 / 255);
}

TEST(StateColorMapTest, FillsWithFallbacksAndHotFade) {
  // Supplies the colour names used below, which are looked up when painting, so it has to live
  // through the whole test.
  TestResources resources;
  auto context = ui::RenderFactory_GdiPlus().CreateRenderContext();
  context->Resize(2, 2);
  RecordingOwner owner;
  ui::StateColorMap colours;
  colours.owner = &owner;
  colours.colors[ui::kControlStateNormal] = L"red";
  const RECT all{0, 0, 2, 2};
  colours.PaintStateColor(context.get(), all, ui::kControlStatePushed);  // -> hot -> normal
  EXPECT_EQ(PixelAt(*context, 0, 0), 0xFFFF0000u);
  // No Clear is needed between these paints, since each opaque fill replaces the one before.
  colours.colors[ui::kControlStateHot] = L"blue";
  colours.PaintStateColor(context.get(), all, ui::kControlStatePushed);  // -> hot
  EXPECT_EQ(PixelAt(*context, 0, 0), 0xFF0000FFu);
  colours.PaintStateColor(context.get(), all, ui::kControlStateDisabled);  // -> normal
  EXPECT_EQ(PixelAt(*context, 0, 0), 0xFFFF0000u);

  owner.hotFade = true;
  owner.hotAlpha = 0;
  colours.PaintStateColor(context.get(), all, ui::kControlStateHot);
  EXPECT_EQ(PixelAt(*context, 0, 0), 0xFFFF0000u);  // only the normal colour at alpha 0
  owner.hotAlpha = 128;
  // Red is filled first and blue at alpha 128 goes over it, leaving blue near 128 and red near 255
  // * 127 / 255 = 127. The tolerance of 2 absorbs rounding in the blend.
  colours.PaintStateColor(context.get(), all, ui::kControlStateNormal);
  const uint32_t blended = PixelAt(*context, 0, 0);
  EXPECT_NEAR(static_cast<int>(blended & 0xFF), 128, 2);
  EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xFF), 127, 2);
}
