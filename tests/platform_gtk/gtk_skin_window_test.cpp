// A skin-built window on the GTK display: a real X click reaches the skin's button, and the
// screen shows what the headless display renders for the same skin.
#include <png.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/launcher/temp_dir.h"
#include "tests/platform/child_process.h"
#include "tests/platform_gtk/skin_scene.h"
#include "tests/platform_gtk/x_display_fixture.h"

namespace {

using platform_test::PumpUntil;
using platform_test::SkinScene;

// The RGB colours (0xRRGGBB) of an RGBA PNG file, row by row; empty when it cannot be read.
std::vector<uint32_t> ReadPngColours(const std::string& path, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return {};
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  std::vector<uint32_t> colours;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    colours.push_back((uint32_t{rgba[i]} << 16) | (uint32_t{rgba[i + 1]} << 8) | rgba[i + 2]);
  }
  return colours;
}

int LargestChannelDifference(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift : {0, 8, 16}) {
    largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                         static_cast<int>((b >> shift) & 0xFF)));
  }
  return largest;
}

class GtkSkinWindow : public platform_test::XDisplayFixture {
 protected:
  // The scene as the headless display renders it, from a helper process.
  std::vector<uint32_t> HeadlessRendering(int* width, int* height) {
    const std::string png = dir_.Sub("headless.png");
    platform_test::ChildProcess helper({HEADLESS_SKIN_SCENE_PATH, png});
    std::string line;
    EXPECT_TRUE(helper.ReadLine(&line, 60000));
    EXPECT_EQ(line, "written");
    EXPECT_EQ(helper.Wait(), 0);
    return ReadPngColours(png, width, height);
  }

  TempDir dir_;
};

TEST_F(GtkSkinWindow, ARealClickReachesTheButtonAndTheScreenMatchesTheHeadlessRendering) {
  int width = 0;
  int height = 0;
  const std::vector<uint32_t> expected = HeadlessRendering(&width, &height);
  ASSERT_EQ(width, SkinScene::kRect.right - SkinScene::kRect.left);
  ASSERT_EQ(height, SkinScene::kRect.bottom - SkinScene::kRect.top);

  SkinScene scene;
  std::string error;
  ASSERT_TRUE(scene.Open(&error)) << error;
  ASSERT_TRUE(PumpUntil([&] { return ScreenShowsWindow(scene.hwnd()); }))
      << "the window's pixels never reached the screen";

  // No compositor: the screen holds the opaque pixels. Anti-aliased text may differ a little.
  const std::vector<uint32_t> screen = ScreenPixels(SkinScene::kRect);
  ASSERT_EQ(screen.size(), expected.size());
  int differing = 0;
  for (size_t i = 0; i < screen.size(); ++i) {
    if (LargestChannelDifference(screen[i], expected[i]) > 24) ++differing;
  }
  EXPECT_LE(differing, static_cast<int>(screen.size() / 200)) << "pixels unlike the headless ones";
  // The rendering holds the skin's colours where the skin puts them.
  EXPECT_EQ(screen[5 * width + 5], 0x203040u);
  EXPECT_EQ(screen[(SkinScene::kButton.top + 2) * width + SkinScene::kButton.left + 2], 0xE0A030u);
  int textPixels = 0;  // the caption is drawn, so the comparison covered text too
  for (LONG y = SkinScene::kButton.top; y < SkinScene::kButton.bottom; ++y) {
    for (LONG x = SkinScene::kButton.left; x < SkinScene::kButton.right; ++x) {
      if (screen[y * width + x] != 0xE0A030u) ++textPixels;
    }
  }
  EXPECT_GT(textPixels, 100);

  const int left = SkinScene::kRect.left;
  const int top = SkinScene::kRect.top;
  Click(left + 10, top + 10);  // on the background
  Click(left + SkinScene::kButton.left + 80, top + SkinScene::kButton.top + 24);
  ASSERT_TRUE(PumpUntil([&] { return scene.clicks() > 0; })) << "the click never arrived";
  PumpUntil([] { return true; });
  EXPECT_EQ(scene.clicks(), 1);
}

}  // namespace
