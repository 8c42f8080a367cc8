// The main window drawn headless: its named controls where the skin puts them, in their looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/forms/main_form_fixture.h"

namespace {

class MainFormSnapshotTest : public MainFormFixture {};

TEST_F(MainFormSnapshotTest, TheNamedControlsShowInTheirPlaces) {
  ASSERT_TRUE(OpenMain());
  png_uint_32 width = 0;
  const std::vector<uint32_t> pixels = Snapshot(Main(), "main.png", &width);
  ASSERT_EQ(pixels.size(), 1340u * 750u);
  const auto rectOf = [&](const wchar_t* name) {
    RECT pos{};
    OnUi([&] { pos = form_->FindControlByName(name)->GetPos(true); });
    return pos;
  };
  const auto at = [&](LONG x, LONG y) { return pixels[static_cast<size_t>(y) * width + x]; };
  const RECT close = rectOf(L"btn_close");
  EXPECT_EQ(close.right, 1340);
  EXPECT_EQ(at(close.left + 2, close.top + 2), fixture_skins::kBlue);
  const RECT settings = rectOf(L"btn_settings");
  EXPECT_EQ(at(settings.left + 2, settings.top + 2), fixture_skins::kGrey);
  const RECT game = rectOf(L"btn_game");
  EXPECT_EQ(at(game.left + 2, game.top + 2), fixture_skins::kBlue);
  // The title's text is drawn in its label: dark ink on the paper.
  const RECT title = rectOf(L"wnd_title");
  int ink = 0;
  for (LONG y = title.top; y < title.bottom; ++y) {
    for (LONG x = title.left; x < title.left + 120; ++x) ink += at(x, y) != fixture_skins::kPaper;
  }
  EXPECT_GT(ink, 50);
  EXPECT_EQ(at(700, 600), fixture_skins::kPaper);
}

}  // namespace
