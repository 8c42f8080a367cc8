// The main window's launcher messages, posted to it as their senders post them: the core and
// the engine on the UI thread, the game from a process of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "forms/main_form.h"
#include "launcher/launcher_context.h"
#include "tests/forms/main_form_fixture.h"
#include "tests/platform/child_process.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/tab_box.h"
#include "ui/window/ui_messages.h"
#include "update/download_types.h"
#include "update/patch_cancel_flag.h"

namespace {

class MainFormMessagesTest : public MainFormFixture {
 protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests may use form_
    // and Main() without a null check.
    ASSERT_TRUE(OpenMain());
  }
};

class MainFormMessagesWithoutWorkerTest : public MainFormMessagesTest {
 protected:
  // Set in the constructor because SetUp reads the flag to decide whether to start the worker;
  // changing it in a test body would be too late. With no worker, a requested pass is dropped and
  // cannot disturb the launch wish being checked.
  MainFormMessagesWithoutWorkerTest() { withWorker_ = false; }
};

TEST_F(MainFormMessagesWithoutWorkerTest, ShowMainWindowShowsAndStartsAGamePassOnlyWhenNoneRuns) {
  struct Case {
    const char* name;
    int stateId;  // -1: no current state
    int phase;
    WPARAM wParam;
    bool startsLaunching;
  };
  // With wParam 1 and the game phase, the state decides: kStateDownloadFiles expects no start,
  // while kStateEnterGame and no state at all expect one. With wParam 0 the window is only shown.
  const Case cases[] = {
      {"only shows", -1, kPhaseGame, 0, false},
      {"launcher pass running", kStatePrepare, kPhaseLauncher, 1, false},
      {"game pass downloading", kStateDownloadFiles, kPhaseGame, 1, false},
      {"ready state", kStateEnterGame, kPhaseGame, 1, true},
      {"no state yet", -1, kPhaseGame, 1, true},
  };
  LauncherContext& context = LauncherContext::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCurrentState(c.stateId < 0 ? nullptr : std::make_unique<StandInState>(c.stateId, c.phase));
    // Cleared for each row: the "ready state" row leaves it true, and "no state yet" would then
    // pass on that leftover value.
    context.launchAfterUpdate.store(false);
    // Hidden first, so that being visible afterwards proves the message showed the window.
    OnUi([&] { ShowWindow(Main(), SW_HIDE); });
    PostTo(Main(), kShowMainWindowMessage, c.wParam, 1);
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_EQ(GetForegroundWindow(), Main());
    // The start records the launch wish before it posts the pass to the worker.
    EXPECT_EQ(context.launchAfterUpdate.load(), c.startsLaunching);
  }
  // A minimised window is restored.
  OnUi([&] { ShowWindow(Main(), SW_MINIMIZE); });
  PostTo(Main(), kShowMainWindowMessage, 0, 0);
  EXPECT_FALSE(IsIconic(Main()));
}

TEST_F(MainFormMessagesTest, WithoutAnyTrayHidingMinimisesAndSaysSoOnce) {
  platform::HeadlessBackend::Active()->SetTrayHost(platform::TrayHost::kNone);
  testing::internal::CaptureStderr();
  // The show message at the top of the second round restores the window, so the second hide has to
  // minimise it again, this time without another log line.
  for (int i = 0; i < 2; ++i) {
    PostTo(Main(), kShowMainWindowMessage, 0, 0);
    PostTo(Main(), kHideMainWindowMessage, 0, 0);
    // A minimised window still counts as visible in Win32, so both checks together tell minimising
    // from hiding.
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_TRUE(IsIconic(Main()));
  }
  const std::string log = testing::internal::GetCapturedStderr();
  const std::string line = "hiding minimises instead";
  const size_t first = log.find(line);
  // Must be fatal: with npos, first + 1 would wrap to 0 and the search below would scan the log
  // from its start.
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
  platform::HeadlessBackend::Active()->SetTrayHost(platform::TrayHost::kXEmbed);
}

TEST_F(MainFormMessagesTest, ExitLauncherCancelsPatchingAndEndsTheLoop) {
  PatchCancelRequested.store(false);
  // Even while busy, nothing is asked.
  SetCurrentState(std::make_unique<StandInState>(kStateDownloadFiles, kPhaseGame));
  // Kept in a local because the form is deleted with its window, after which Main() would go
  // through a dangling form_.
  const HWND main = Main();
  PostTo(main, kExitLauncherMessage, 0, 0);
  RunTimers();
  ASSERT_TRUE(ui_->WaitEnded());
  EXPECT_TRUE(PatchCancelRequested.load());
  EXPECT_FALSE(IsWindow(main));
  EXPECT_EQ(FindWindowW(L"MsgBox", nullptr), nullptr);
}

TEST_F(MainFormMessagesTest, RefreshVersionInfoAndLanguageChangedRewriteTheTitles) {
  LauncherContext& context = LauncherContext::GetInstance();
  const auto text = [&](const wchar_t* name) {
    std::wstring value;
    OnUi([&] { value = dynamic_cast<ui::Label*>(form_->FindControlByName(name))->GetText(); });
    return value;
  };
  EXPECT_EQ(text(L"wnd_title"), L"Varnhold");
  EXPECT_EQ(text(L"text_title_main"), L"");
  for (const UINT message : {kRefreshVersionMessage, kLanguageChangedMessage}) {
    SCOPED_TRACE(message);
    // The message number is part of the title, so the second round cannot pass on the text left by
    // the first.
    const std::wstring main = L"Main " + std::to_wstring(message);
    OnUi([&] {
      context.titles["title_main"] = main;
      context.titles["title_sub"] = L"Sub";
      dynamic_cast<ui::Label*>(form_->FindControlByName(L"wnd_title"))->SetText(L"stale");
    });
    PostTo(Main(), message, 0, 0);
    EXPECT_EQ(text(L"text_title_main"), main);
    EXPECT_EQ(text(L"text_title_sub"), L"Sub");
    EXPECT_EQ(text(L"wnd_title"), L"Varnhold");  // the literal is dropped
  }
}

TEST_F(MainFormMessagesTest, DownloadPausedSavesTheGameButtonCaptionAndPutsItBackOnce) {
  auto* game = Named<ui::Button>(L"btn_game");
  ASSERT_NE(game, nullptr);
  const auto textId = [&] {
    std::wstring id;
    OnUi([&] { id = game->GetTextId(); });
    return id;
  };
  OnUi([&] { game->SetTextId(L"STRING_UPDATE_GAME", false); });
  PostTo(Main(), kDownloadPausedMessage, 0, 1);
  EXPECT_EQ(textId(), L"STRING_DLC_PAUSED");
  PostTo(Main(), kDownloadPausedMessage, 0, 0);
  EXPECT_EQ(textId(), L"STRING_UPDATE_GAME");
  // A second resume finds nothing saved and changes nothing.
  OnUi([&] { game->SetTextId(L"STRING_START_GAME", false); });
  PostTo(Main(), kDownloadPausedMessage, 0, 0);
  EXPECT_EQ(textId(), L"STRING_START_GAME");
}

TEST_F(MainFormMessagesTest, SelectPreDlcTabSelectsPagesZeroToThreeOnly) {
  auto* tab = Named<ui::TabBox>(L"tab_predlc");
  ASSERT_NE(tab, nullptr);
  const auto selected = [&] {
    // Starts at a value that is no page, so a read that did not happen cannot pass for a
    // selection.
    int index = -2;
    OnUi([&] { index = tab->GetCurSel(); });
    return index;
  };
  PostTo(Main(), kPreDownloadPageMessage, 2, 0);
  EXPECT_EQ(selected(), 2);
  // As an unsigned WPARAM, -1 becomes the largest value; it must be refused just like 4, the first
  // number past the range, leaving page 2 selected.
  PostTo(Main(), kPreDownloadPageMessage, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(selected(), 2);
  PostTo(Main(), kPreDownloadPageMessage, 4, 0);
  EXPECT_EQ(selected(), 2);
  PostTo(Main(), kPreDownloadPageMessage, 3, 0);
  EXPECT_EQ(selected(), 3);
}

TEST_F(MainFormMessagesTest, TheLastWindowMessageAppliesAChangedLanguageOnce) {
  LauncherContext& context = LauncherContext::GetInstance();
  const auto wndTitle = [&] {
    std::wstring value;
    OnUi([&] {
      value = dynamic_cast<ui::Label*>(form_->FindControlByName(L"wnd_title"))->GetText();
    });
    return value;
  };
  // Unchanged: nothing.
  PostTo(Main(), ui::UIMSG_LAST_WINDOW, 0, 0);
  // Changed to the current code: nothing either.
  EnvConfig config = context.GetEnvConfig();
  config.languageCode = "en";
  context.SetEnvConfig(config);
  context.languageChanged.store(true);
  PostTo(Main(), ui::UIMSG_LAST_WINDOW, 0, 0);
  OnUi([&] { EXPECT_EQ(fontFaceApplications_, 0); });
  // The flag is used up even when the code turns out to be the current one, so it has to be set
  // again for the real change below.
  EXPECT_FALSE(context.languageChanged.load());

  config.languageCode = "zh_CN";
  context.SetEnvConfig(config);
  context.languageChanged.store(true);
  PostTo(Main(), ui::UIMSG_LAST_WINDOW, 0, 0);
  OnUi([&] {
    EXPECT_EQ(ui::GlobalResources::GetLanguage(), L"zh_CN");
    EXPECT_EQ(fontFaceApplications_, 1);
  });
  EXPECT_EQ(wndTitle(), L"瓦恩霍尔德");
  // The flag was cleared by the message before, so the count stays at 1.
  PostTo(Main(), ui::UIMSG_LAST_WINDOW, 0, 0);
  OnUi([&] { EXPECT_EQ(fontFaceApplications_, 1); });
}

// The game's record, once its process has written it.
std::string ReadRecord(const std::string& path) {
  // A file that cannot be opened gives an empty string, which fails the comparison in the test.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(MainFormMessagesTest, AGameOfAnotherProcessRegistersAsksAndIsAnsweredButCannotClose) {
  const std::string record = dir_.Sub("game.txt");
  platform_test::ChildProcess game({FORMS_GAME_PEER_PATH, "ask", record});
  ASSERT_TRUE(game.started());
  // The window handles the questions as they come; the worker posts the answers.
  bool ended = false;
  // Settle lets the window take the questions while the game waits for answers. The sleeps bound
  // the loop at 2000 times 10 ms, about 20 seconds, if no record appears.
  for (int i = 0; i < 2000 && !ended; ++i) {
    Settle();
    ended = std::filesystem::exists(record);
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The record may exist before it is fully written, so the process has to end before the file is
  // read.
  EXPECT_EQ(game.Wait(), 0);
  // A post line ending in 0 was refused, among them 16, which is WM_CLOSE; one ending in 1 was
  // accepted. The answers are numbered one above their questions: 2526 is answered by 2527, 2528
  // by 2529 and 2530 by 2531.
  EXPECT_EQ(ReadRecord(record),
            "post 2027 0\n"
            "post 2028 0\n"
            "post 16 0\n"
            "post 2525 1\n"
            "post 2526 1\n"
            "post 2528 1\n"
            "post 2530 1\n"
            "answer 2527 0 0\n"
            "answer 2529 0 0\n"
            "answer 2531 0 0\n");
  // None of the refused messages reached the window.
  EXPECT_TRUE(IsWindowVisible(Main()));
  EXPECT_FALSE(ui_->ended());
}

TEST_F(MainFormMessagesTest, AGameWindowThatIsAlreadyGoneIsNotKept) {
  platform_test::ChildProcess game({FORMS_GAME_PEER_PATH, "dead"});
  ASSERT_TRUE(game.started());
  // Waiting for the exit before Settle means that whatever the game posted is already queued, and
  // its window gone, when the main window gets to it.
  EXPECT_EQ(game.Wait(), 0);
  Settle();
  EXPECT_TRUE(LauncherContext::GetInstance().GetGameWindows().empty());
}

}  // namespace
