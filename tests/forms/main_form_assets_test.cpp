// The asset panel and the game button inside the real main window over the program's skin:
// the install offer, the install through the install-path dialog, and the download page with
// its progress, pause and resume.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/forms/main_form_assets_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/progress.h"
#include "ui/controls/tab_box.h"
#include "update/download_manager.h"
#include "update/download_types.h"
#include "update/state_machine.h"

namespace {

TEST_F(MainFormAssetsTest, TheButtonOffersTheInstallAndInstallsIntoAPickedFolder) {
  PostTo(form_->GetHWND(), kRefreshVersionMessage, 0, 0);
  EXPECT_EQ(GameCaption(), L"STRING_GET_GAME");
  EXPECT_EQ(Page(), AssetPanel::kPageSetup);
  EXPECT_EQ(PageText(L"text_set_path"), gameFolder_);
  Snap("main_install_offer.png");

  Click(form_, L"btn_set_path");
  RunTimers();
  ui::Window* setup = OpenWindowOfClass(L"SetupPathForm");
  ASSERT_NE(setup, nullptr);
  const std::string library = dir_.Sub("library");
  std::filesystem::create_directories(library);
  Desktop().SetFolderAnswer(Wide(library));
  Click(setup, L"btn_change");
  const std::wstring picked = Wide(library) + L"/Morvandel Game";
  ASSERT_TRUE(SettleUntil(
      [&] { return LauncherContext::GetInstance().GetEnvConfig().gamePath == picked; }));
  png_uint_32 width = 0;
  EXPECT_FALSE(Snapshot(setup->GetHWND(), "setup_path_form.png", &width).empty());
  Click(setup, L"btn_ok");
  RunTimers();
  // The confirmed folder is made and the game pass starts on the worker, without a game start.
  EXPECT_TRUE(std::filesystem::is_directory(library + "/Morvandel Game"));
  ASSERT_TRUE(SettleUntil([] { return GetCurrentStatePhase() == 1; }));
  EXPECT_FALSE(LauncherContext::GetInstance().launchAfterUpdate.load());
}

TEST_F(MainFormAssetsTest, TheDownloadPageShowsProgressAndPausesAndResumes) {
  RunOn(base::kThreadWorker,
        [] { LauncherContext::GetInstance().SetState(std::make_unique<StandInState>(5, 1)); });
  PostTo(form_->GetHWND(), kRefreshVersionMessage, 0, 0);
  EXPECT_EQ(Page(), AssetPanel::kPageDownload);
  EXPECT_EQ(GameCaption(), L"STRING_START_GAME");
  EXPECT_EQ(PageText(L"text_download_time"), L"Please wait until the current task has finished.");
  PostTo(form_->GetHWND(), kDownloadProgressMessage, 2684354560, 1288490189);
  PostTo(form_->GetHWND(), kDownloadSpeedMessage, 3725, 1048576);
  EXPECT_EQ(PageText(L"text_download_info"), L"Downloading game files: 48.00% ( 1.20G/ 2.50G)");
  EXPECT_EQ(PageText(L"text_download_speed"), L"Download speed:  1.00M/S");
  EXPECT_EQ(PageText(L"text_download_time"), L"Time remaining: 01:02:05");
  // More done than total changes nothing.
  PostTo(form_->GetHWND(), kDownloadProgressMessage, 10, 20);
  EXPECT_EQ(PageText(L"text_download_info"), L"Downloading game files: 48.00% ( 1.20G/ 2.50G)");
  Snap("main_download.png");

  SIZE before{};
  OnUi([&] {
    auto* button = AssetButton();
    before = SIZE{button->GetFixedWidth(), button->GetFixedHeight()};
  });
  ClickAssetButton();
  ASSERT_TRUE(SettleUntil([&] {
    auto* button = AssetButton();
    return DownloadManager::GetInstance().paused.load() && button->IsEnabled();
  }));
  EXPECT_EQ(GameCaption(), L"STRING_DLC_PAUSED");
  EXPECT_EQ(PageText(L"text_download_speed"), L"Download speed:  0.00KB/S");
  // Selected again while paused, the page keeps its figures.
  PostTo(form_->GetHWND(), kRefreshVersionMessage, 0, 0);
  EXPECT_EQ(PageText(L"text_download_info"), L"Downloading game files: 48.00% ( 1.20G/ 2.50G)");
  Snap("main_download_paused.png");

  ClickAssetButton();
  ASSERT_TRUE(SettleUntil([&] {
    auto* button = AssetButton();
    return !DownloadManager::GetInstance().paused.load() && button->IsEnabled();
  }));
  EXPECT_EQ(GameCaption(), L"STRING_START_GAME");
  OnUi([&] {
    auto* button = AssetButton();
    EXPECT_EQ(button->GetFixedWidth(), before.cx);  // no growth at each pause and resume
    EXPECT_EQ(button->GetFixedHeight(), before.cy);
  });
}

}  // namespace
