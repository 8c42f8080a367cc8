// The settings window over the program's skin: the speed boxes' rules, confirm and cancel with
// the settings file and the autostart entry, the tabs and the page list in step, the buttons'
// enabled states through the update passes, and the actions that only bring a running game
// forward.
#include "forms/setting_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "forms/find_named_control.h"
#include "forms/setting_page_resource.h"
#include "forms/speed_limit_text.h"
#include "launcher/game_instance_probe.h"
#include "tests/demo_game/demo_game_process.h"
#include "tests/forms/program_skin_fixture.h"
#include "ui/controls/check_box.h"
#include "ui/controls/label.h"
#include "ui/controls/rich_edit.h"
#include "update/state_machine.h"
#include "update/update_messages.h"

extern char** environ;

namespace {

TEST(SpeedLimitTextTest, TypingCapsAndLeavingClamps) {
  const struct {
    const char* text;
    const char* typed;  // the box's text while typing
    int committed;      // the value on leaving the box
  } cases[] = {
      {"", "", 100},
      {"50", "50", 100},
      {"0099", "99", 100},
      {"4096", "4096", 4096},
      {"10240", "10240", 10240},
      {"10241", "10240", 10240},
      {"20000", "10240", 10240},
      {"99999999999999999999999", "10240", 10240},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CapSpeedText(c.text), c.typed);
    EXPECT_EQ(CommitSpeedValue(c.text), c.committed);
  }
}

class SettingFormTest : public ProgramSkinFixture {
 protected:
  // Opens the settings window over the owner; the answers land in answers_.
  void Open() {
    StartProgramUi();
    OnUi([this] {
      form_ = new SettingForm(requests_);
      ASSERT_TRUE(form_->ShowModal(owner_, [this](int result) { answers_.push_back(result); }));
      formWindow_ = form_->GetHWND();
    });
    RunTimers();
  }
  HWND Form() const { return formWindow_; }
  // Runs the framework's timers in 16 ms steps for two seconds, so scroll animations end, then
  // paints, which lays the scrolled content out.
  void RunAnimations() {
    Settle();
    for (int step = 0; step < 125; ++step) {
      OnUi([this] { timers_.PollAt(timers_.NowMs() + 16); });
    }
    Settle();
    OnUi([this] {
      InvalidateRect(Form(), nullptr, FALSE);
      UpdateWindow(Form());
    });
  }
  // UI thread: the list's item at the index.
  ui::Control* ItemOf(const wchar_t* list, int index) {
    return dynamic_cast<ui::ListBox*>(form_->FindControlByName(list))
        ->GetItemAt(static_cast<size_t>(index));
  }
  // Clicks the tab and waits until the page list has scrolled there.
  void ClickTab(int index) {
    ui::Control* tab = nullptr;
    OnUi([&] { tab = ItemOf(L"setting_btns", index); });
    ClickAt(tab);
    RunAnimations();
  }
  // Scrolls the page list so that the named control stands at the top of the view (its
  // position is the unscrolled one).
  void ScrollToControl(const wchar_t* name) {
    OnUi([&] {
      auto* pages = dynamic_cast<ui::ListBox*>(form_->FindControlByName(L"setting_pages"));
      const int shift = Named<ui::Control>(name)->GetPos(true).top - pages->GetPos(true).top;
      pages->SetScrollPos(SIZE{0, shift});
    });
    RunAnimations();
  }
  // Clicks a control of the page list, whose children keep their unscrolled positions.
  void ClickOnPages(const wchar_t* name) {
    ui::Control* control = nullptr;
    OnUi([&] { control = Named<ui::Control>(name); });
    ClickAt(control, true);
  }
  void ClickAt(ui::Control* control, bool inPages = false) {
    POINT centre{};
    OnUi([&] {
      const RECT pos = control->GetPos(true);
      const int scrolled = inPages ? Named<ui::ListBox>(L"setting_pages")->GetScrollPos().cy : 0;
      centre = POINT{(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2 - scrolled};
    });
    PostMessageW(Form(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    PostTo(Form(), WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  }
  // UI thread.
  template <typename T>
  T* Named(const wchar_t* name) {
    return dynamic_cast<T*>(form_->FindControlByName(name));
  }
  std::string BoxText(const wchar_t* name) {
    std::string text;
    OnUi([&] { text = Named<ui::RichEdit>(name)->GetUTF8Text(); });
    return text;
  }
  // Clicks into the box, empties it and types `text`.
  void TypeInto(const wchar_t* name, const std::string& text) {
    ClickOnPages(name);
    OnUi([&] { Named<ui::RichEdit>(name)->SetUTF8Text(""); });
    for (const char c : text) PostTo(Form(), WM_CHAR, static_cast<WPARAM>(c), 0);
  }
  void Key(WPARAM key) {
    PostMessageW(Form(), WM_KEYDOWN, key, 0);
    PostTo(Form(), WM_KEYUP, key, 0);
    RunTimers();
  }
  bool FormOpen() {
    bool open = false;
    // The form is gone with its window, which goes once the closing fade has ended.
    OnUi([&] { open = IsWindow(Form()) != FALSE; });
    return open;
  }
  std::string SavedSettings() {
    std::ifstream in(dir_.Sub("launcher/save/EnvConfig.json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path AutostartEntry() const {
    return dir_.path() / "config" / "autostart" / "TAVLauncher.desktop";
  }

  // Changes two settings, then closes by the cancel button or the system close that the main
  // window sends when it hides to the tray: nothing is saved.
  void ChangeAndDiscard(bool systemClose) {
    Open();
    ClickOnPages(L"checkbox_start");
    ClickOnPages(L"option_trayicon");
    if (systemClose) {
      OnUi([this] { SendMessageW(Form(), WM_SYSCOMMAND, SC_CLOSE, 0); });
    } else {
      Click(form_, L"btn_cancel");
    }
    RunTimers();
    OnUi([this] { EXPECT_EQ(answers_, std::vector<int>{0}); });
    EXPECT_EQ(LauncherContext::GetInstance().GetEnvConfig(), EnvConfig());
    EXPECT_EQ(SavedSettings(), "");
    EXPECT_FALSE(std::filesystem::exists(AutostartEntry()));
  }

  SettingForm* form_ = nullptr;  // UI thread; deleted with its window
  HWND formWindow_ = nullptr;
  std::vector<int> answers_;  // UI thread
};

TEST_F(SettingFormTest, DownloadSpeedBoxCapsWhileTypingAndKeepsTheWindowOnEnterAndEsc) {
  Open();
  ClickOnPages(L"option_limit_speed");
  TypeInto(L"text_speed", "20000");
  EXPECT_EQ(BoxText(L"text_speed"), "10240");

  TypeInto(L"text_speed", "50");
  Key(VK_RETURN);  // commits 100, the window stays
  EXPECT_EQ(BoxText(L"text_speed"), "100");
  EXPECT_TRUE(FormOpen());
  OnUi([this] { EXPECT_EQ(form_->editedConfig.downloadSpeed, 100); });

  TypeInto(L"text_speed", "777");
  Key(VK_ESCAPE);  // only the focus goes; leaving commits
  EXPECT_TRUE(FormOpen());
  OnUi([this] {
    EXPECT_EQ(form_->GetFocusControl(), nullptr);
    EXPECT_EQ(form_->editedConfig.downloadSpeed, 777);
  });
  Key(VK_ESCAPE);  // a second Esc cancels
  EXPECT_FALSE(FormOpen());
  Settle();
  OnUi([this] { EXPECT_EQ(answers_, std::vector<int>{0}); });
  EXPECT_EQ(SavedSettings(), "");
}

TEST_F(SettingFormTest, LeavingASpeedBoxWithTooSmallAValueStoresTheMinimum) {
  Open();
  ScrollToControl(L"predlc_option_limit_speed");
  ClickOnPages(L"predlc_option_limit_speed");
  for (const char* typed : {"50", ""}) {
    SCOPED_TRACE(typed);
    TypeInto(L"predlc_text_speed", typed);
    OnUi([this] { form_->SetFocusControl(nullptr); });
    EXPECT_EQ(BoxText(L"predlc_text_speed"), "100");
    OnUi([this] { EXPECT_EQ(form_->editedConfig.predlcSpeed, 100); });
  }
}

TEST_F(SettingFormTest, EnterInThePreDownloadBoxCommitsAndConfirmsOnce) {
  Open();
  ScrollToControl(L"predlc_option_limit_speed");
  ClickOnPages(L"predlc_option_limit_speed");
  TypeInto(L"predlc_text_speed", "2048");
  Key(VK_RETURN);
  Key(VK_RETURN);  // during the closing fade: no second answer
  EXPECT_FALSE(FormOpen());
  Settle();
  OnUi([this] { EXPECT_EQ(answers_, std::vector<int>{1}); });
  const EnvConfig saved = LauncherContext::GetInstance().GetEnvConfig();
  EXPECT_TRUE(saved.predlcLimit);
  EXPECT_EQ(saved.predlcSpeed, 2048);
  EXPECT_NE(SavedSettings().find("2048"), std::string::npos);
}

TEST_F(SettingFormTest, ConfirmSavesTheSettingsAndWritesTheAutostartEntry) {
  Open();
  ClickOnPages(L"checkbox_start");
  ClickOnPages(L"option_trayicon");
  ClickOnPages(L"option_limit_speed");
  TypeInto(L"text_speed", "3000");
  Click(form_, L"btn_confirm");
  RunTimers();
  OnUi([this] { EXPECT_EQ(answers_, std::vector<int>{1}); });
  const EnvConfig saved = LauncherContext::GetInstance().GetEnvConfig();
  EXPECT_TRUE(saved.automaticStart);
  EXPECT_TRUE(saved.closeToHide);
  EXPECT_TRUE(saved.downloadLimit);
  EXPECT_EQ(saved.downloadSpeed, 3000);
  const std::string file = SavedSettings();
  EXPECT_NE(file.find("3000"), std::string::npos) << file;
  EXPECT_TRUE(std::filesystem::exists(AutostartEntry()));
}

TEST_F(SettingFormTest, CancelDiscardsTheChanges) { ChangeAndDiscard(false); }

TEST_F(SettingFormTest, TheSystemCloseOfHideToTrayDiscardsTheChanges) { ChangeAndDiscard(true); }

TEST_F(SettingFormTest, TabsAndThePageListMoveInStep) {
  Open();
  int tab = -1;
  const auto state = [&] {
    OnUi([&] {
      tab = form_->GetCurrentTab();
      auto* tabs = dynamic_cast<ui::ListBox*>(form_->FindControlByName(L"setting_btns"));
      EXPECT_EQ(tabs->GetSelectedIndex(), tab);
      for (int k = 0; k < SettingForm::kTabCount; ++k) {
        auto* label =
            dynamic_cast<ui::Label*>(FindNamedControl(*ItemOf(L"setting_btns", k), L"tab_name"));
        EXPECT_EQ(label->IsEnabled(), k != tab) << "tab " << k;
      }
    });
    return tab;
  };
  EXPECT_EQ(state(), 0);
  ClickTab(2);
  EXPECT_EQ(state(), 2);
  int y = 0;
  int bottom = 0;
  OnUi([&] {
    auto* pages = dynamic_cast<ui::ListBox*>(form_->FindControlByName(L"setting_pages"));
    y = pages->GetScrollPos().cy;
    bottom = pages->GetScrollRange().cy;
    EXPECT_EQ(y, std::min(pages->GetItemOffsets()[2], bottom));
  });
  EXPECT_GT(y, 0);

  // Scrolling back up by the wheel: the highlight follows the page in view.
  POINT over{};
  OnUi([&] {
    const RECT pos = form_->FindControlByName(L"setting_pages")->GetPos(true);
    over = POINT{(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
    ClientToScreen(Form(), &over);
  });
  std::vector<int> seen;
  seen.push_back(state());
  for (int step = 0; step < 40 && seen.back() != 0; ++step) {
    PostTo(Form(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(over.x, over.y));
    RunAnimations();
    if (state() != seen.back()) seen.push_back(tab);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
  OnUi([this] {
    form_->SelectTab(3);
    form_->SelectTab(-1);
    EXPECT_EQ(form_->GetCurrentTab(), 0);
  });
}

struct ButtonCase {
  const char* name;
  int id;
  int phase;
  bool find, repair, launcherUpdate, gameUpdate;
};

TEST_F(SettingFormTest, ButtonsFollowThePassesAndSteps) {
  Open();
  std::vector<ButtonCase> cases = {
      {"no state", -1, kPhaseGame, true, true, true, true},
      {"launcher pass", kStateDownloadFiles, kPhaseLauncher, true, false, false, false},
      {"ready", kStateEnterGame, kPhaseGame, true, true, true, true},
      {"error", kStateException, kPhaseGame, true, true, true, true},
  };
  for (int step = kStatePrepare; step <= kStateApplyUpdate; ++step) {
    cases.push_back({"game step", step, kPhaseGame, false, false, false, false});
  }
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.id));
    SetPublishedState(c.id, c.phase);
    OnUi([&] {
      form_->RefreshPages();
      EXPECT_EQ(Named<ui::Control>(L"btn_find_game")->IsEnabled(), c.find);
      EXPECT_EQ(Named<ui::Control>(L"btn_repair_game")->IsEnabled(), c.repair);
      EXPECT_EQ(Named<ui::Control>(L"btn_launcher_update")->IsEnabled(), c.launcherUpdate);
      EXPECT_EQ(Named<ui::Control>(L"btn_game_update")->IsEnabled(), c.gameUpdate);
    });
  }
}

// The demo game, with a wait until it runs.
class DemoGame : public DemoGameProcess {
 public:
  using DemoGameProcess::DemoGameProcess;
  // Waits until the game holds its mutex and shows its window.
  bool WaitRunning() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      if (IsNamedMutexHeld(kGameInstanceMutexName) && FindWindowW(kGameWindowClass, nullptr)) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
};

// The settings' game folder holds a game with its map; with `running` the demo game runs there.
class SettingFormGameTest : public SettingFormTest {
 protected:
  void SetUp() override {
    SettingFormTest::SetUp();
    gameFolder_ = dir_.Sub("game");
    dir_.WriteFile("game/ORYX.exe", "game");
    dir_.WriteFile("game/version_map.txt", "map");
    EnvConfig config;
    config.gamePath = std::wstring(gameFolder_.begin(), gameFolder_.end());
    LauncherContext::GetInstance().SetEnvConfig(config);
  }
  // Clicks the button of the page and checks that the window answered as cancelled.
  void ClickOnPage(int tab, const wchar_t* button) {
    Open();
    ClickTab(tab);
    ScrollToControl(button);
    ClickOnPages(button);
    RunTimers();
    OnUi([this] { EXPECT_EQ(answers_, std::vector<int>{0}); });
  }
  bool MapKept() const { return std::filesystem::exists(gameFolder_ + "/version_map.txt"); }
  void ExpectOnlyBroughtForward(int tab, const wchar_t* button) {
    DemoGame game(gameFolder_);
    ASSERT_TRUE(game.WaitRunning());
    ClickOnPage(tab, button);
    OnUi([this] { EXPECT_EQ(recorder_->messages, std::vector<UINT>{kHideMainWindowMessage}); });
    EXPECT_TRUE(MapKept());
    EXPECT_EQ(GetCurrentStateId(), -1);
  }

  std::string gameFolder_;
};

TEST_F(SettingFormGameTest, RepairWhileTheGameRunsOnlyBringsItForward) {
  ExpectOnlyBroughtForward(1, L"btn_repair_game");
}

TEST_F(SettingFormGameTest, GameUpdateWhileTheGameRunsOnlyBringsItForward) {
  ExpectOnlyBroughtForward(2, L"btn_game_update");
}

TEST_F(SettingFormGameTest, RepairWithoutTheGameRemovesTheMapAndCloses) {
  ClickOnPage(1, L"btn_repair_game");
  OnUi([this] { EXPECT_TRUE(recorder_->messages.empty()); });
  EXPECT_FALSE(MapKept());
}

TEST_F(SettingFormTest, OnlyAFolderWithTheGameBecomesTheGameFolderAndStaysAfterCancel) {
  const std::string valid = dir_.Sub("valid");
  dir_.WriteFile("valid/ORYX.exe", "game");
  std::filesystem::create_directories(dir_.path() / "empty");
  Open();
  const auto choose = [this](const std::string& folder) {
    OnUi([&] {
      auto* page = dynamic_cast<SettingComponents::TabPageResource*>(ItemOf(L"setting_pages", 1));
      ASSERT_NE(page, nullptr);
      page->OnFolderChosen(1, std::wstring(folder.begin(), folder.end()));
    });
  };
  const auto shown = [this] {
    std::wstring text;
    OnUi([&] { text = Named<ui::Label>(L"text_game_path")->GetText(); });
    return text;
  };
  const std::wstring before = shown();
  choose(dir_.Sub("empty"));
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(LauncherContext::GetInstance().GetEnvConfig().gamePath, before);
  choose(valid);
  const std::wstring chosen(valid.begin(), valid.end());
  EXPECT_EQ(shown(), chosen);
  Click(form_, L"btn_cancel");
  RunTimers();
  EXPECT_EQ(LauncherContext::GetInstance().GetEnvConfig().gamePath, chosen);
  EXPECT_NE(SavedSettings().find("valid"), std::string::npos);
}

TEST_F(SettingFormTest, Snapshot) {
  Open();
  png_uint_32 width = 0;
  const std::vector<uint32_t> pixels = Snapshot(Form(), "setting_form.png", &width);
  ASSERT_EQ(width, 844u);
  OnUi([this] { form_->SelectTab(2); });
  RunTimers();
  (void)Snapshot(Form(), "setting_form_version.png", &width);
}

}  // namespace
