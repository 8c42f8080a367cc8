// The main window's tray icon on the headless display's tray: added with the window, a
// double-click shows the window again, the right-click menu's items, and gone after exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launcher_context.h"
#include "tests/forms/main_form_fixture.h"

namespace {

class MainFormTrayTest : public MainFormFixture {
 protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    ASSERT_TRUE(OpenMain());
  }
  // A user's mouse action on the icon, and what the window does with it.
  void OnIcon(UINT mouseMessage) {
    ASSERT_TRUE(Desktop().ClickTrayIcon(Main(), 0, mouseMessage));
    Settle();
  }
  void Choose(UINT id) {
    ASSERT_TRUE(Desktop().ChooseMenuItem(id));
    Settle();
  }
};

TEST_F(MainFormTrayTest, TheIconBelongsToTheWindowAndReportsToIt) {
  const auto icons = Desktop().trayIcons();
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].owner, Main());
  EXPECT_EQ(icons[0].id, 0u);
  EXPECT_EQ(icons[0].callbackMessage, 2025u);
}

TEST_F(MainFormTrayTest, ADoubleClickShowsTheHiddenWindowAndRestoresTheMinimisedOne) {
  for (const int hide : {SW_HIDE, SW_MINIMIZE}) {
    SCOPED_TRACE(hide);
    OnUi([&] { ShowWindow(Main(), hide); });
    OnIcon(WM_LBUTTONDBLCLK);
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_FALSE(IsIconic(Main()));
  }
  // A single click does nothing.
  PostTo(Main(), kHideMainWindowMessage, 0, 0);
  OnIcon(WM_LBUTTONDOWN);
  EXPECT_FALSE(IsWindowVisible(Main()));
}

TEST_F(MainFormTrayTest, TheMenuOpensAndExitsWithoutAskingEvenWhileBusy) {
  PostTo(Main(), kHideMainWindowMessage, 0, 0);
  OnIcon(WM_RBUTTONDOWN);
  const auto menus = Desktop().shownMenus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].owner, Main());
  EXPECT_EQ(menus[0].alignment, static_cast<UINT>(TPM_BOTTOMALIGN));
  ASSERT_EQ(menus[0].items.size(), 2u);
  EXPECT_EQ(menus[0].items[0].id, 2026u);
  EXPECT_EQ(menus[0].items[0].text, L"Open Launcher");
  EXPECT_EQ(menus[0].items[1].id, 2028u);
  EXPECT_EQ(menus[0].items[1].text, L"Exit");

  Choose(2026);
  EXPECT_TRUE(IsWindowVisible(Main()));

  SetCurrentState(std::make_unique<StandInState>(kStateDownloadFiles, kPhaseGame));
  const HWND main = Main();
  OnIcon(WM_RBUTTONDOWN);
  Choose(2028);
  RunTimers();
  ASSERT_TRUE(ui_->WaitEnded());
  EXPECT_FALSE(IsWindow(main));
  EXPECT_TRUE(Desktop().trayIcons().empty());
  EXPECT_EQ(FindWindowW(L"MsgBox", nullptr), nullptr);
}

TEST_F(MainFormTrayTest, ACommandOfAnotherMenuIsNotTakenForATrayItem) {
  // 2027 is no item of the tray menu: as a command it must not hide the window.
  PostTo(Main(), WM_COMMAND, MAKEWPARAM(2027, 0), 0);
  EXPECT_TRUE(IsWindowVisible(Main()));
  PostTo(Main(), WM_COMMAND, MAKEWPARAM(2026, 0), 0);
  EXPECT_TRUE(IsWindowVisible(Main()));
}

}  // namespace
