// The settings window and the pre-download panel inside the real main window over the
// program's skin: opening and closing the settings window, and the pre-download pages with
// the stages and replies a game window gets, the pause look and the dots of the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "forms/find_named_control.h"
#include "forms/main_form.h"
#include "forms/setting_form.h"
#include "forms/tab_predlc_download.h"
#include "tests/forms/install_fixture.h"
#include "tests/forms/main_form_fixture.h"
#include "ui/controls/label.h"
#include "ui/controls/tab_box.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/global_resources.h"
#include "update/download_manager.h"
#include "update/predownload_control.h"

namespace {

// A window of the game's class that records the replies the launcher posts to it.
class GameWindowStandIn : public ui::Window {
 public:
  // The class name of the window that stands for the game.
  std::wstring GetWindowClassName() const override { return L"UnityWndClass"; }
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    // Relies on the ids of the stage, progress and speed replies lying in one range with stage
    // first and speed last. Other messages are not recorded, and all of them still go on to the
    // base class.
    if (msg >= kGamePreDownloadStage && msg <= kGamePreDownloadSpeed) {
      replies.push_back({msg, static_cast<int64_t>(wParam), static_cast<int64_t>(lParam)});
    }
    return ui::Window::HandleMessage(msg, wParam, lParam);
  }
  struct Reply {
    UINT msg;
    int64_t wParam;
    int64_t lParam;
    // Lets the tests compare whole vectors, so an extra, absent or reordered reply fails as well
    // as a wrong value.
    bool operator==(const Reply&) const = default;
  };
  std::vector<Reply> replies;  // UI thread
};

class MainFormPreDlcTest : public InstallFixture {
 protected:
  void SetUp() override {
    // The worker runs before the window exists, because the window's answers to the game pass
    // through it.
    ASSERT_TRUE(worker_.Start());
    InstallFixture::SetUp();
    OnUi([this] {
      // The context is a singleton that outlives a test, so a main window left in it by an earlier
      // one is cleared before the new one opens.
      LauncherContext::GetInstance().SetMainWindow(nullptr);
      form_ = MainForm::Open(nullptr);
      // A fatal assertion inside the lambda leaves only the lambda, not SetUp.
      ASSERT_NE(form_, nullptr);
      game_ = std::make_unique<GameWindowStandIn>();
      ASSERT_NE(game_->Create(nullptr, L"game", WS_POPUP, 0, false, RECT{0, 0, 40, 40}), nullptr);
    });
    RunTimers();
    PostTo(form_->GetHWND(), kGameRegisterWindow, 0, reinterpret_cast<LPARAM>(game_->GetHWND()));
  }
  void TearDown() override {
    // The update state and the pause flag live in singletons, so they are reset here or the next
    // test would start busy or paused.
    LauncherContext::GetInstance().SetState(nullptr);
    DownloadManager::GetInstance().paused.store(false);
    OnUi([this] {
      // The window goes before its object, so no message can reach a deleted GameWindowStandIn.
      DestroyWindow(game_->GetHWND());
      game_.reset();
      // Read from the context rather than from form_, which dangles once the window is gone.
      const HWND main = LauncherContext::GetInstance().GetMainWindow();
      if (main != nullptr) DestroyWindow(main);
    });
    InstallFixture::TearDown();
  }
  // Posts the game's question and returns the replies the game window got since the last call.
  std::vector<GameWindowStandIn::Reply> Ask(UINT question) {
    PostTo(form_->GetHWND(), question, 0, 0);
    RunOn(base::kThreadWorker, [] {});  // the replies are posted from the worker
    Settle();
    std::vector<GameWindowStandIn::Reply> got;
    // The swap also empties the record, so the next call returns only newer replies, including
    // those sent without a question.
    OnUi([&] { got.swap(game_->replies); });
    return got;
  }
  // For callers outside the UI thread. Code already inside OnUi uses DownloadPageNoUi, which does
  // the same lookup without the hop.
  MainComponents::TabPreDlcDownload* DownloadPage() {
    MainComponents::TabPreDlcDownload* page = nullptr;
    OnUi([&] {
      auto* tabs = dynamic_cast<ui::TabBox*>(form_->FindControlByName(L"tab_predlc"));
      page = dynamic_cast<MainComponents::TabPreDlcDownload*>(tabs->GetItemAt(2));
    });
    return page;
  }
  std::wstring DownloadTitle() {
    std::wstring text;
    OnUi([&] {
      text =
          dynamic_cast<ui::Label*>(FindNamedControl(*DownloadPageNoUi(), L"text_title"))->GetText();
    });
    return text;
  }
  // Call on the UI thread only. Index 2 is the download page, the same number the page message
  // takes in wParam.
  MainComponents::TabPreDlcDownload* DownloadPageNoUi() {
    auto* tabs = dynamic_cast<ui::TabBox*>(form_->FindControlByName(L"tab_predlc"));
    return dynamic_cast<MainComponents::TabPreDlcDownload*>(tabs->GetItemAt(2));
  }

  // The visible detail popups.
  std::vector<HWND> Popups() {
    std::vector<HWND> shown;
    OnUi([&] {
      for (ui::Window* window : ui::GlobalResources::GetWindowList()) {
        // The window list is checked by class name first, then for a live and visible window, so a
        // popup that is hidden or already destroyed does not count.
        if (window->GetWindowClassName() == L"PreDlcPopupForm" && IsWindow(window->GetHWND()) &&
            IsWindowVisible(window->GetHWND())) {
          shown.push_back(window->GetHWND());
        }
      }
    });
    return shown;
  }
  // Moves the pointer to `dx`, `dy` inside the named control of the page, or to the window's
  // top-left corner without a name.
  void PointAt(int page, const wchar_t* name, int dx = 3, int dy = 3) {
    POINT at{2, 40};
    if (name != nullptr) {
      OnUi([&] {
        auto* tabs = dynamic_cast<ui::TabBox*>(form_->FindControlByName(L"tab_predlc"));
        const RECT pos = FindNamedControl(*tabs->GetItemAt(page), name)->GetPos(true);
        at = POINT{pos.left + dx, pos.top + dy};
      });
    }
    PostTo(form_->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    // Showing and hiding the popup may wait for timers, so they run before the caller looks.
    RunTimers();
  }

  RegisteredThread worker_{"worker", base::kThreadWorker};
  MainForm* form_ = nullptr;                 // deleted by the framework with its window
  std::unique_ptr<GameWindowStandIn> game_;  // UI thread; its window is destroyed first
};

using Reply = GameWindowStandIn::Reply;

TEST_F(MainFormPreDlcTest, EachPageReportsItsStageToTheGame) {
  const struct {
    WPARAM page;
    LPARAM stage;
  } cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    PostTo(form_->GetHWND(), kPreDownloadPageMessage, c.page, 1);
    // Exactly one reply is expected, so the page change itself must not have sent one.
    EXPECT_EQ(Ask(kGameAskPreDownloadStage),
              (std::vector<Reply>{{kGamePreDownloadStage, 0, c.stage}}));
  }
  // A busy update blocks the running pre-download.
  LauncherContext::GetInstance().SetState(std::make_unique<StandInState>(kStateDownloadFiles, 1));
  PostTo(form_->GetHWND(), kPreDownloadPageMessage, 2, 1);
  // The same page 2 that gave stage 3 above now gives 2.
  EXPECT_EQ(Ask(kGameAskPreDownloadStage), (std::vector<Reply>{{kGamePreDownloadStage, 0, 2}}));
}

TEST_F(MainFormPreDlcTest, PauseThenResumeTellsTheGameTwoThenThreeAndTheSpeedWaits) {
  PostTo(form_->GetHWND(), kPreDownloadPageMessage, 2, 1);
  OnUi([&] {
    DownloadPageNoUi()->SetProgress(200, 50);
    DownloadPageNoUi()->SetSpeed(30, 1572864);
  });
  // The two numbers come back unchanged and in the same order, the first in wParam and the second
  // in lParam.
  EXPECT_EQ(Ask(kGameAskPreDownloadProgress),
            (std::vector<Reply>{{kGamePreDownloadProgress, 200, 50}}));
  EXPECT_EQ(Ask(kGameAskPreDownloadSpeed),
            (std::vector<Reply>{{kGamePreDownloadSpeed, 30, 1572864}}));

  DownloadManager::GetInstance().paused.store(true);
  // The test sets the manager's flag and the page's pause state separately, both here and on
  // resuming.
  OnUi([&] { DownloadPageNoUi()->SetPaused(1); });
  // Two replies for one question: the first was sent by the pause itself, the second answers the
  // question. Resuming below gives the same pair with stage 3.
  EXPECT_EQ(Ask(kGameAskPreDownloadStage),
            (std::vector<Reply>{{kGamePreDownloadStage, 0, 2}, {kGamePreDownloadStage, 0, 2}}));
  // While paused the speed reads zero, although 30 and 1572864 were set before; the progress keeps
  // its values.
  EXPECT_EQ(Ask(kGameAskPreDownloadSpeed), (std::vector<Reply>{{kGamePreDownloadSpeed, 0, 0}}));
  EXPECT_EQ(Ask(kGameAskPreDownloadProgress),
            (std::vector<Reply>{{kGamePreDownloadProgress, 200, 50}}));
  EXPECT_EQ(DownloadTitle(), L"Pause");

  DownloadManager::GetInstance().paused.store(false);
  OnUi([&] { DownloadPageNoUi()->SetPaused(0); });
  EXPECT_EQ(Ask(kGameAskPreDownloadStage),
            (std::vector<Reply>{{kGamePreDownloadStage, 0, 3}, {kGamePreDownloadStage, 0, 3}}));
  EXPECT_EQ(DownloadPage()->GetPhase(), 1);
}

TEST_F(MainFormPreDlcTest, TheTitleDotsCycleOnTheTick) {
  PostTo(form_->GetHWND(), kPreDownloadPageMessage, 2, 1);
  const std::wstring base = DownloadTitle();
  // Taken as dot counts the ticks give 1, 2, 3, 0, 1, so the title returns to its bare text on the
  // fourth tick. The base text is read before the first tick.
  for (const wchar_t* dots : {L".", L"..", L"...", L"", L"."}) {
    PostTo(form_->GetHWND(), kPreDownloadTickMessage, 0, 0);
    EXPECT_EQ(DownloadTitle(), base + dots);
  }
}

TEST_F(MainFormPreDlcTest, HoveringTheHintShowsOnePopupUntilThePointerLeavesOrThePageChanges) {
  PostTo(form_->GetHWND(), kPreDownloadPageMessage, 2, 1);
  PointAt(2, L"box_hint");
  const std::vector<HWND> shown = Popups();
  ASSERT_EQ(shown.size(), 1u);
  PointAt(2, L"box_hint", 5, 4);
  // The same handle as before shows that a move inside the hint keeps the popup instead of making
  // a new one.
  EXPECT_EQ(Popups(), shown);
  PointAt(2, nullptr);
  EXPECT_EQ(Popups(), std::vector<HWND>{});

  // Shown again, it goes with the tick after the page changed.
  PointAt(2, L"box_hint");
  ASSERT_EQ(Popups().size(), 1u);
  // The pointer stays over the hint's place here, so the popup has to go without a mouse message.
  PostTo(form_->GetHWND(), kPreDownloadPageMessage, 3, 0);
  PostTo(form_->GetHWND(), kPreDownloadTickMessage, 0, 0);
  RunTimers();
  EXPECT_EQ(Popups(), std::vector<HWND>{});
}

// While an update is busy, the buttons of the offer and the download page only say so: no
// dialog, no start, no pause.
TEST_F(MainFormPreDlcTest, AClickWhileAnUpdateIsBusyShowsOnlyTheOccupiedNotice) {
  LauncherContext& context = LauncherContext::GetInstance();
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    PostTo(form_->GetHWND(), kPreDownloadPageMessage, static_cast<WPARAM>(page), 1);
    // Set after the page is shown, so the page opens while nothing is busy and only the click
    // meets the busy update.
    context.SetState(std::make_unique<StandInState>(kStateDownloadFiles, 1));
    ui::Control* button = nullptr;
    OnUi([&] {
      auto* tabs = dynamic_cast<ui::TabBox*>(form_->FindControlByName(L"tab_predlc"));
      // Both pages have a button of this name, so the search is limited to the page being tested.
      button = FindNamedControl(*tabs->GetItemAt(static_cast<size_t>(page)), L"btn_download_ctrl");
    });
    ClickControl(form_, button);
    RunTimers();
    // Gives work that the click might have queued the chance to run, so the checks below would see
    // a start or a pause.
    RunOn(base::kThreadWorker, [] {});
    Settle();

    ui::Window* notice = OpenWindowOfClass(L"MsgBox");
    ASSERT_NE(notice, nullptr);
    OnUi([&] {
      EXPECT_EQ(dynamic_cast<ui::Label*>(notice->FindControlByName(L"content"))->GetText(),
                ui::LangStringTable::GetInstance().GetText(L"STRING_ERROR_DLC_OCCUPIED"));
    });
    EXPECT_EQ(OpenWindowOfClass(L"PreDlcForm"), nullptr);
    EXPECT_FALSE(context.preDownloadWanted.load());
    EXPECT_FALSE(PreDownloadExists());
    EXPECT_FALSE(DownloadManager::GetInstance().paused.load());
    // The refused click must leave the button usable for a later try.
    OnUi([&] { EXPECT_TRUE(button->IsEnabled()); });

    // The notice is closed before the next pass, which would otherwise find this one instead of
    // its own.
    Click(notice, L"btn_yes");
    RunTimers();
    EXPECT_EQ(OpenWindowOfClass(L"MsgBox"), nullptr);
    // Ends the busy state so that the next page is again opened while idle.
    context.SetState(nullptr);
  }
}

TEST_F(MainFormPreDlcTest, TheSettingsButtonOpensOneSettingsWindowThatHidingCloses) {
  Click(form_, L"btn_settings");
  RunTimers();
  ui::Window* settings = OpenWindowOfClass(L"SettingForm");
  ASSERT_NE(settings, nullptr);
  OnUi([&] { EXPECT_EQ(SettingForm::Find(), settings); });
  PostTo(form_->GetHWND(), kHideMainWindowMessage, 0, 0);
  RunTimers();
  EXPECT_EQ(OpenWindowOfClass(L"SettingForm"), nullptr);
  EXPECT_FALSE(IsWindowVisible(form_->GetHWND()));
}

}  // namespace
