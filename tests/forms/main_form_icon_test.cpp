// The program icon (icon resource 107) on the main window, in the large and the small size,
// and on the window's tray icon.
#include <gtest/gtest.h>

#include "platform/backend/headless/headless_backend.h"
#include "tests/forms/main_form_fixture.h"

namespace {

class MainFormIconTest : public MainFormFixture {
 protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    ASSERT_TRUE(OpenMain());
  }
  HICON WindowIcon(WPARAM kind) {
    HICON icon = nullptr;
    OnUi([&] { icon = reinterpret_cast<HICON>(SendMessageW(Main(), WM_GETICON, kind, 0)); });
    return icon;
  }
  platform::WindowIcons Shown() { return platform::HeadlessBackend::Active()->Icons(Main()); }
};

TEST_F(MainFormIconTest, TheWindowShowsTheProgramIconAtTheSystemsTwoSizes) {
  struct Case {
    WPARAM kind;
    int width;
    int height;
  };
  for (const auto& c :
       {Case{ICON_BIG, SM_CXICON, SM_CYICON}, Case{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
    SCOPED_TRACE(c.kind);
    const int width = GetSystemMetrics(c.width);
    const int height = GetSystemMetrics(c.height);
    const HICON icon = WindowIcon(c.kind);
    ASSERT_NE(icon, nullptr);
    // The shared icon of the resource at that size.
    EXPECT_EQ(icon,
              LoadImageW(nullptr, MAKEINTRESOURCEW(107), IMAGE_ICON, width, height, LR_SHARED));
    const auto& pixels = c.kind == ICON_BIG ? Shown().big : Shown().small;
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width(), width);
    EXPECT_EQ(pixels->height(), height);
    // The program's picture: opaque in the middle, see-through in the corner.
    EXPECT_EQ(pixels->PixelAt(width / 2, height / 2) >> 24, 0xFFu);
    EXPECT_EQ(pixels->PixelAt(0, 0) >> 24, 0u);
  }
  EXPECT_NE(Shown().big, Shown().small);
}

TEST_F(MainFormIconTest, TheTrayIconShowsTheProgramIconAtTheLargeSize) {
  const auto icons = Desktop().trayIcons();
  ASSERT_EQ(icons.size(), 1u);
  ASSERT_NE(icons[0].icon, nullptr);
  EXPECT_EQ(icons[0].icon->width(), GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(icons[0].icon, Shown().big);
}

}  // namespace
