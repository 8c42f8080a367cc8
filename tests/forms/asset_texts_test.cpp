// The number texts of the asset panels and the install folder composed from a picked parent.
#include <gtest/gtest.h>

#include <string>

#include "forms/asset_text_format.h"
#include "forms/install_folder.h"

namespace {

TEST(AssetTexts, NumbersFormatAsThePanelsShowThem) {
  struct Case {
    std::wstring text;
    std::wstring expected;
  };
  const Case cases[] = {
      // Sizes: KB below 1 MiB, M below 1 GiB, else G; field width 5 gives the leading blank.
      {FormatSizeText(0), L" 0.00KB"},
      {FormatSizeText(1536), L" 1.50KB"},
      {FormatSizeText(500000), L"488.28KB"},
      {FormatSizeText(1048575), L"1024.00KB"},
      {FormatSizeText(1048576), L" 1.00M"},
      {FormatSizeText(5000000), L" 4.77M"},
      {FormatSizeText(5242880), L" 5.00M"},
      {FormatSizeText(1073741824), L" 1.00G"},
      {FormatSizeText(3221225472), L" 3.00G"},
      {FormatSizeText(8589934592), L" 8.00G"},
      // Progress, and the Turkish order with the percent sign first.
      {FormatProgressText(1288490189, 2684354560, false), L"48.00% ( 1.20G/ 2.50G)"},
      {FormatProgressText(1288490189, 2684354560, true), L"%48.00 ( 1.20G/ 2.50G)"},
      {FormatProgressText(0, 1536, false), L" 0.00% ( 0.00KB/ 1.50KB)"},
      {FormatProgressText(1536, 1536, false), L"100.00% ( 1.50KB/ 1.50KB)"},
      // Durations.
      {FormatDurationText(3725), L"01:02:05"},
      {FormatDurationText(59), L"00:00:59"},
      {FormatDurationText(0), L"00:00:00"},
      {FormatDurationText(360000), L"100:00:00"},
      {FormatDurationText(-5), L"00:00:00"},
      // Check counts: done in the low, all in the high 16 bits.
      {FormatCheckCountText((100 << 16) | 5), L"(5/100)"},
      {FormatCheckCountText(0), L""},
      {FormatCheckCountText(0xFFFF), L"(65535/0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(AssetTexts, InstallFolderJoinsRootsWithoutASecondSeparator) {
  EXPECT_EQ(ComposeInstallFolder(L"/"), L"/Morvandel Game");
  EXPECT_EQ(ComposeInstallFolder(L"/home/user/games"), L"/home/user/games/Morvandel Game");
  EXPECT_EQ(ComposeInstallFolder(L"/opt"), L"/opt/Morvandel Game");
  EXPECT_EQ(ComposeInstallFolder(L"D:\\"), L"D:\\Morvandel Game");
  EXPECT_EQ(ComposeInstallFolder(L"D:\\Games"), L"D:\\Games\\Morvandel Game");
  // Nothing is cut at 260 characters.
  const std::wstring deep = L"/" + std::wstring(300, L'd');
  EXPECT_EQ(ComposeInstallFolder(deep), deep + L"/Morvandel Game");
}

}  // namespace
