// Closing the main window: every row of its decision table, the question of the first run
// asked once with its answer saved, and what is left after the launcher exits.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "launcher/launcher_context.h"
#include "tests/forms/main_form_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/label.h"
#include "ui/controls/option.h"

namespace {

// Closes the real main window by its button or the system command and checks whether it hides to
// the tray, exits or asks through a dialog. The table tests set the setting, the busy state and
// the first-run flags, open the window, send one close request and let Observe sort the result
// into an Outcome. The flags live in the LauncherContext singleton and outlast a window, so each
// row of the close table sets them again. An exit ends the UI loop, and RestartAfterExit must run
// before the next window opens; otherwise the row destroys its window and clears the context's
// handle itself.
enum class Outcome { kHide, kExit, kOptions, kConfirm };

class MainFormCloseTest : public MainFormFixture {
 protected:
  void PressClose() { Click(form_, L"btn_close"); }
  // Alt+F4 and the title bar's close.
  void SystemClose() { PostTo(Main(), WM_SYSCOMMAND, SC_CLOSE, 0); }
  // Busy is a game pass that downloads files, idle is no state at all. The other states that count
  // as busy have a test of their own below.
  void SetBusy(bool busy) {
    SetCurrentState(busy ? std::make_unique<StandInState>(kStateDownloadFiles, kPhaseGame)
                         : nullptr);
  }
  // Both flags are set together, so a first-run row starts with its question still open even if an
  // earlier row has used it up.
  void SetFirstRun(bool firstRun) {
    LauncherContext::GetInstance().firstRun.store(firstRun);
    LauncherContext::GetInstance().closeChoicePending.store(firstRun);
  }
  // What one close request led to, once its dialogs and messages have run.
  Outcome Observe(HWND main) {
    // Delayed work has to run first, or a dialog or an exit still on its way would be missed.
    RunTimers();
    // The window goes first, the loop ends right after.
    if (!IsWindow(main)) return ui_->WaitEnded() ? Outcome::kExit : Outcome::kHide;
    // The dialogs are looked for before the visibility, because the main window can still be
    // visible behind one.
    if (OpenDialog(L"OptionsBox") != nullptr) return Outcome::kOptions;
    if (OpenDialog(L"MsgBox") != nullptr) return Outcome::kConfirm;
    return IsWindowVisible(main) ? Outcome::kConfirm : Outcome::kHide;
  }
  // The launcher exited: the loop ended, the window is gone with its tray icon and property.
  void ExpectExited(HWND main) {
    // The loop ends after the window goes, so waiting for it lets the exit finish before the
    // leftovers are checked.
    ASSERT_TRUE(ui_->WaitEnded());
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(FindWindowW(L"Launcher", nullptr), nullptr);
    EXPECT_EQ(LauncherContext::GetInstance().GetMainWindow(), nullptr);
    EXPECT_TRUE(Desktop().trayIcons().empty());
  }
  void ExpectHidden(HWND main) {
    EXPECT_FALSE(ui_->ended());
    EXPECT_TRUE(IsWindow(main));
    EXPECT_FALSE(IsWindowVisible(main));
    // Exactly one icon, so hiding a second time must not add another.
    EXPECT_EQ(Desktop().trayIcons().size(), 1u);
  }
  // The closeToHide value in save\EnvConfig.json, or "missing".
  static std::string SavedCloseToHide() {
    // The path is relative and depends on the working directory. A file that can't be opened
    // leaves the text empty, which ends in "missing".
    std::ifstream in("save/EnvConfig.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    const size_t at = json.find("\"closeToHide\"");
    if (at == std::string::npos) return "missing";
    // 13 is the length of "closeToHide" with its two quotes, so the search starts right behind the
    // name and skips the colon and blanks. In "closeToHide": false it stops at the f, and as the
    // value isn't true, five letters are taken.
    const size_t value = json.find_first_not_of(" \t:", at + 13);
    return json.substr(value, json.compare(value, 4, "true") == 0 ? 4 : 5);
  }
};

TEST_F(MainFormCloseTest, EachRowOfTheCloseTable) {
  struct Row {
    bool closeToHide;
    bool busy;
    bool firstRun;
    Outcome outcome;
  };
  // The rows follow an order of precedence. Busy with closeToHide off asks for confirmation, even
  // on a first run. Otherwise a first run asks for the choice, busy or not. Otherwise the setting
  // decides between hiding and exiting.
  const Row rows[] = {
      {true, false, false, Outcome::kHide},    {true, true, false, Outcome::kHide},
      {true, false, true, Outcome::kOptions},  {true, true, true, Outcome::kOptions},
      {false, false, false, Outcome::kExit},   {false, false, true, Outcome::kOptions},
      {false, true, false, Outcome::kConfirm}, {false, true, true, Outcome::kConfirm},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("closeToHide ") + (row.closeToHide ? "on" : "off") + ", " +
                 (row.busy ? "busy" : "idle") + ", " + (row.firstRun ? "first run" : "later run"));
    // The row before may have ended in an exit, which took the UI loop with it.
    if (ui_->ended()) RestartAfterExit();
    SetCloseToHide(row.closeToHide);
    SetBusy(row.busy);
    SetFirstRun(row.firstRun);
    ASSERT_TRUE(OpenMain());
    const HWND main = Main();
    PressClose();
    const Outcome outcome = Observe(main);
    EXPECT_EQ(static_cast<int>(outcome), static_cast<int>(row.outcome));
    // After an exit there is no dialog to dismiss and no window to destroy, so the row ends here.
    if (outcome == Outcome::kExit) {
      ExpectExited(main);
      continue;
    }
    if (outcome == Outcome::kHide) ExpectHidden(main);
    // Whatever is open is dismissed; the window is closed for the next row.
    for (const wchar_t* dialog : {L"OptionsBox", L"MsgBox"}) {
      if (ui::Window* box = OpenDialog(dialog)) PostTo(box->GetHWND(), WM_KEYDOWN, VK_ESCAPE, 0);
    }
    // Lets the dialog close before its main window is destroyed.
    RunTimers();
    OnUi([&] { DestroyWindow(main); });
    // Destroying the window directly is not the launcher's exit, so the context's handle is
    // cleared by hand. After a real exit it is already null, as ExpectExited checks.
    OnUi([] { LauncherContext::GetInstance().SetMainWindow(nullptr); });
  }
}

TEST_F(MainFormCloseTest, TheSystemCloseTakesTheSameRoadAsTheCloseButton) {
  SetCloseToHide(true);
  ASSERT_TRUE(OpenMain());
  SystemClose();
  ExpectHidden(Main());
  SetCloseToHide(false);
  PostTo(Main(), kShowMainWindowMessage, 0, 0);
  // Kept before the close, because ExpectExited needs the old handle after the context has let go
  // of it.
  const HWND main = Main();
  SystemClose();
  RunTimers();
  ExpectExited(main);
}

TEST_F(MainFormCloseTest, BusyTheConfirmationCancelsOrGoesOnAsWhenIdle) {
  SetCloseToHide(false);
  SetBusy(true);
  ASSERT_TRUE(OpenMain());
  const HWND main = Main();
  PressClose();
  ui::Window* box = OpenDialog(L"MsgBox");
  ASSERT_NE(box, nullptr);
  OnUi([&] {
    EXPECT_EQ(dynamic_cast<ui::Label*>(box->FindControlByName(L"content"))->GetText(),
              L"Quit while downloading?");
    // Swapped: the confirming button wears the grey look, the cancelling one the blue.
    EXPECT_EQ(box->FindControlByName(L"btn_yes")
                  ->GetStateImageMap()
                  .stateImages[ui::kStateImageBk]
                  .images[ui::kControlStateNormal]
                  .attribute.text,
              L"grey.png");
  });
  // The main window takes no input while the question is open, and cancelling has to enable it
  // again.
  EXPECT_FALSE(IsWindowEnabled(main));
  Click(box, L"btn_no");  // CANCEL
  RunTimers();
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_FALSE(ui_->ended());

  // Cancelling settled nothing: the launcher is still busy, so the same question comes again.
  PressClose();
  box = OpenDialog(L"MsgBox");
  ASSERT_NE(box, nullptr);
  Click(box, L"btn_yes");  // CONFIRM
  // Once confirmed, the close goes on as if idle; with closeToHide off that means an exit.
  RunTimers();
  ExpectExited(main);
}

TEST_F(MainFormCloseTest, BusyMeansTheLauncherPassAnyGamePassUpToApplyingOrAPreDownload) {
  SetCloseToHide(false);
  struct Case {
    int id;
    int phase;
    bool preDownload;
    bool busy;
  };
  // The state alone doesn't decide. kStateEnterGame is busy in the launcher phase, idle in the
  // game phase, and busy there again once a pre-download runs.
  const Case cases[] = {
      {kStateEnterGame, kPhaseLauncher, false, true}, {kStatePrepare, kPhaseGame, false, true},
      {kStateApplyUpdate, kPhaseGame, false, true},   {kStateEnterGame, kPhaseGame, true, true},
      {kStateEnterGame, kPhaseGame, false, false},    {kStateException, kPhaseGame, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.phase) +
                 (c.preDownload ? " with a pre-download" : ""));
    if (ui_->ended()) RestartAfterExit();
    LauncherContext& context = LauncherContext::GetInstance();
    SetCurrentState(std::make_unique<StandInState>(c.id, c.phase));
    SetPreDownload(c.preDownload);
    ASSERT_TRUE(OpenMain());
    const HWND main = Main();
    PressClose();
    const Outcome outcome = Observe(main);
    EXPECT_EQ(static_cast<int>(outcome),
              static_cast<int>(c.busy ? Outcome::kConfirm : Outcome::kExit));
    if (outcome == Outcome::kConfirm) {
      PostTo(OpenDialog(L"MsgBox")->GetHWND(), WM_KEYDOWN, VK_ESCAPE, 0);
      RunTimers();
      OnUi([&] {
        DestroyWindow(main);
        context.SetMainWindow(nullptr);
      });
    }
  }
}

TEST_F(MainFormCloseTest, TheFirstRunAsksOnceAndSavesTheChoice) {
  struct Case {
    const char* name;
    bool closeToHide;
    // The index in the dialog's list: 0 keeps the launcher in the tray, 1 exits.
    int option;
    bool exits;
    const char* saved;
  };
  // Each case starts from the setting opposite to its choice, so a dialog that left the old value
  // in place would fail: off with the tray chosen must save "true".
  const Case cases[] = {
      {"tray chosen with closeToHide off", false, 0, false, "true"},
      {"exit chosen with closeToHide on", true, 1, true, "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (ui_->ended()) RestartAfterExit();
    SetCloseToHide(c.closeToHide);
    SetFirstRun(true);
    ASSERT_TRUE(OpenMain());
    const HWND main = Main();
    PressClose();
    ui::Window* box = OpenDialog(L"OptionsBox");
    ASSERT_NE(box, nullptr);
    // Option 0 needs no selecting, as OK on the untouched list already stands for the tray.
    if (c.option == 1) {
      OnUi([&] {
        auto* list = dynamic_cast<ui::Box*>(box->FindControlByName(L"option_vlist"));
        dynamic_cast<ui::Option*>(list->GetItemAt(1))->Selected(true, true);
      });
    }
    Click(box, L"btn_ok");
    RunTimers();
    EXPECT_EQ(SavedCloseToHide(), c.saved);
    // The choice has to reach the setting in memory as well as the file, since the next close in
    // this run goes by it.
    EXPECT_EQ(LauncherContext::GetInstance().GetEnvConfig().closeToHide, c.option != 1);
    if (c.exits) {
      ExpectExited(main);
      continue;
    }
    ExpectHidden(main);
    // The question is asked once in a run.
    PostTo(main, kShowMainWindowMessage, 0, 0);
    PressClose();
    RunTimers();
    // closeToHide is on by now through the choice, so the second close hides the window without a
    // dialog.
    EXPECT_EQ(OpenDialog(L"OptionsBox"), nullptr);
    ExpectHidden(main);
    OnUi([&] {
      DestroyWindow(main);
      LauncherContext::GetInstance().SetMainWindow(nullptr);
    });
  }
}

TEST_F(MainFormCloseTest, AFirstRunQuestionDismissedWithEscIsNotAskedAgain) {
  SetCloseToHide(false);
  SetFirstRun(true);
  ASSERT_TRUE(OpenMain());
  const HWND main = Main();
  PressClose();
  ui::Window* box = OpenDialog(L"OptionsBox");
  ASSERT_NE(box, nullptr);
  PostTo(box->GetHWND(), WM_KEYDOWN, VK_ESCAPE, 0);
  RunTimers();
  EXPECT_TRUE(IsWindowVisible(main));
  // Esc is no answer: the window stays open and no choice is written, yet the question counts as
  // asked.
  EXPECT_EQ(SavedCloseToHide(), "missing");
  PressClose();  // now the setting decides: exit
  RunTimers();
  ExpectExited(main);
}

}  // namespace
