/*
 * Writes small images of known size into a skin folder and checks what controls make of them. The
 * first tests measure controls with automatic dimensions; the last one loads a background with and
 * without a language variant. The images differ in size, so the resulting numbers tell which image
 * was used.
 */
#include <gtest/gtest.h>

#include "tests/ui_window/png_fixture.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/control.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

using ControlImages = SkinFolderFixture;

// The folder in which a bare name such as bk.png is looked up.
constexpr char kSkin[] = "resources/themes/default/";

TEST_F(ControlImages, TheEstimateTakesAutoDimensionsFromTheBackgroundImage) {
  dir_.WriteFile(std::string(kSkin) + "bk.png", SolidPng(40, 20, 0xFF0000FF));
  Start();
  struct Case {
    const wchar_t* width;
    const wchar_t* height;
    const wchar_t* image;
    SIZE expected;
  };
  // Only "auto" takes a dimension from the image, and it becomes 0 when the image is absent or
  // cannot be found. "stretch" stays -1 and a number stays itself. The 500 x 500 on offer shows up
  // in no result.
  const Case cases[] = {
      {L"auto", L"30", L"bk.png", {40, 30}},      {L"auto", L"30", nullptr, {0, 30}},
      {L"stretch", L"auto", L"bk.png", {-1, 20}}, {L"auto", L"auto", L"file='bk.png'", {40, 20}},
      {L"auto", L"30", L"missing.png", {0, 30}},  {L"12", L"30", L"bk.png", {12, 30}},
  };
  for (const Case& c : cases) {
    Control control;
    control.SetAttribute(L"width", c.width);
    control.SetAttribute(L"height", c.height);
    if (c.image != nullptr) control.SetAttribute(L"bkimage", c.image);
    const SIZE size = control.MeasureSize(SIZE{500, 500});
    EXPECT_EQ(size.cx, c.expected.cx) << c.width << " " << c.height;
    EXPECT_EQ(size.cy, c.expected.cy) << c.width << " " << c.height;
  }
}

// The control is in its normal state, yet the size of its hot image counts.
TEST_F(ControlImages, AStateImageSizesTheControlWhenThereIsNoBackground) {
  dir_.WriteFile(std::string(kSkin) + "hot.png", SolidPng(9, 7, 0xFF0000FF));
  Start();
  Control control;
  control.SetAttribute(L"width", L"auto");
  control.SetAttribute(L"height", L"auto");
  control.SetAttribute(L"hotimage", L"hot.png");
  const SIZE size = control.MeasureSize(SIZE{500, 500});
  EXPECT_EQ(size.cx, 9);
  EXPECT_EQ(size.cy, 7);
}

TEST_F(ControlImages, AFullDestinationFixesTheSize) {
  dir_.WriteFile(std::string(kSkin) + "bk.png", SolidPng(40, 20, 0xFF0000FF));
  Start();
  Control control;
  control.SetAttribute(L"width", L"auto");
  control.SetAttribute(L"height", L"auto");
  control.SetAttribute(L"bkimage", L"file='bk.png' dest='2,3,18,11'");
  const SIZE size = control.MeasureSize(SIZE{500, 500});
  // The size comes from the destination and not from the 40 x 20 image: 18 - 2 = 16 and 11 - 3 =
  // 8. The control then no longer counts as automatically sized.
  EXPECT_EQ(size.cx, 16);
  EXPECT_EQ(size.cy, 8);
  EXPECT_FALSE(control.IsAutoSized());
}

TEST_F(ControlImages, LanguageVariantsAreUsedWhereTheSkinHasThem) {
  struct Case {
    bool archive;
    bool variantOnDisk;
    bool variantInArchive;
    bool adapt;
    int expectedWidth;
  };
  // The width identifies the source: 40 is the plain file on disk, 3 its variant, 41 the plain
  // file in the archive and 5 the variant there.
  const Case cases[] = {
      {false, true, false, true, 3},   {false, false, false, true, 40},
      {false, true, false, false, 40}, {true, false, true, true, 5},
      {true, true, false, true, 41},  // the archive, not the disk, decides
  };
  for (const Case& c : cases) {
    const std::string bk = std::string(kSkin) + "bk.png";
    const std::string variant = std::string(kSkin) + "bk_zh_CN.png";
    dir_.WriteFile(bk, SolidPng(40, 2, 0xFF0000FF));
    // The folder is shared by the cases, so a variant left by an earlier one has to go. Removing a
    // file that does not exist is no error.
    std::filesystem::remove(dir_.Sub(variant));
    if (c.variantOnDisk) dir_.WriteFile(variant, SolidPng(3, 2, 0xFF0000FF));
    if (c.archive) {
      Files files = {{bk, SolidPng(41, 2, 0xFF0000FF)}};
      if (c.variantInArchive) files.push_back({variant, SolidPng(5, 2, 0xFF0000FF)});
      OpenArchive(files);
    } else {
      // Detaches the archive of an earlier case, which would otherwise still be asked for the
      // image.
      GlobalResources::SetResourceZip(nullptr);
    }
    Start(L"zh_CN");
    Control control;
    control.SetAttribute(L"bkimageadaptlanguage", c.adapt ? L"true" : L"false");
    control.SetAttribute(L"bkimage", L"bk.png");
    // Loads the image directly, without painting, so that its width can be read from the cache.
    control.GetImage(control.GetBkImageData());
    ASSERT_NE(control.GetBkImageData().cache, nullptr);
    EXPECT_EQ(control.GetBkImageData().cache->width, c.expectedWidth)
        << c.archive << c.variantOnDisk << c.variantInArchive << c.adapt;
    // Ends the resources inside the loop, because the next case starts them again with other
    // files.
    GlobalResources::Shutdown();
  }
}

}  // namespace
}  // namespace ui
