// The install-path dialog over the program's own skin: the folder it shows, the picked parent,
// the space texts with their colours, and its one answer.
#include "forms/setup_path_form.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <fstream>
#include <string>
#include <vector>

#include "forms/asset_text_format.h"
#include "tests/forms/install_fixture.h"
#include "ui/controls/label.h"

namespace {

// Drives the install-path dialog on the UI thread and compares its labels, the saved configuration
// and the results it reports. Each test starts with SetUp storing a game folder, then calls Open,
// which creates the form and collects its answers in results_. Clicks, posted keys or direct calls
// then change the form, and the helpers copy its state back to the test thread. Settling and
// running timers come before checks on work the form finishes later.
class SetupPathFormTest : public InstallFixture {
 protected:
  void SetUp() override {
    InstallFixture::SetUp();
    // The path is only named here, so tests start with a saved folder that is not on disk.
    gameFolder_ = ToWide(dir_.Sub("games/Morvandel Game"));
    SetGameFolder(gameFolder_);
  }
  // Widens byte by byte without decoding UTF-8, so it suits ASCII paths only.
  static std::wstring ToWide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
  }

  void Open() {
    OnUi([this] {
      form_ = new SetupPathForm();
      ASSERT_TRUE(form_->ShowModal(owner_, [this](int result) { results_.push_back(result); }));
    });
  }
  // Returns an empty text when no control has the name or the control is not a label.
  std::wstring LabelText(const wchar_t* name) {
    std::wstring text;
    OnUi([&] {
      if (auto* label = dynamic_cast<ui::Label*>(form_->FindControlByName(name))) {
        text = label->GetText();
      }
    });
    return text;
  }
  std::wstring FreeSpaceColour() {
    std::wstring colour;
    OnUi([&] {
      colour = dynamic_cast<ui::Label*>(form_->FindControlByName(L"lable_free_space"))
                   ->GetStateTextColor(ui::kControlStateNormal);
    });
    return colour;
  }
  // Copies on the UI thread because the modal callback appends to results_ there.
  std::vector<int> Results() {
    std::vector<int> copy;
    OnUi([&] { copy = results_; });
    return copy;
  }
  bool FormOpen() { return OpenWindowOfClass(L"SetupPathForm") != nullptr; }

  std::wstring gameFolder_;
  SetupPathForm* form_ = nullptr;  // UI thread; deleted by the framework when its window goes
  std::vector<int> results_;       // UI thread
};

TEST_F(SetupPathFormTest, ShowsTheSavedFolderWithTheSpaceOfTheNearestExistingFolder) {
  Open();
  EXPECT_EQ(LabelText(L"text_set_path"), gameFolder_);  // shown as it is; not created
  EXPECT_EQ(LabelText(L"lable_need_space"), L"Required disk space:  8.00G");
  // The game folder does not exist yet: its space is that of the test folder's file system.
  struct statvfs info {};
  ASSERT_EQ(statvfs(dir_.path().c_str(), &info), 0);
  // f_bavail counts blocks of f_frsize bytes; the cast makes the product 64-bit.
  const uint64_t freeBytes = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
  const std::wstring freeText = LabelText(L"lable_free_space");
  EXPECT_EQ(freeText.rfind(L"Available disk space: ", 0), 0u) << freeText;
  // Free space can shift between the two readings, so only the last character, the end of the
  // unit, is compared and not the digits.
  EXPECT_EQ(freeText.back(), FormatSizeText(freeBytes).back());
  EXPECT_EQ(FreeSpaceColour(), freeBytes < SetupPathForm::kNeededBytes ? L"red" : L"graya2");
}

TEST_F(SetupPathFormTest, APickedParentBecomesTheSavedGameFolderAtOnce) {
  Open();
  const std::string picked = dir_.Sub("library");
  std::filesystem::create_directories(picked);
  Desktop().SetFolderAnswer(ToWide(picked));
  Click(form_, L"btn_change");
  const std::wstring expected = ToWide(picked) + L"/Morvandel Game";
  // The picked folder is applied some time after the click, so the label and the file are read
  // only once the configuration has changed.
  ASSERT_TRUE(SettleUntil(
      [&] { return LauncherContext::GetInstance().GetEnvConfig().gamePath == expected; }));
  EXPECT_EQ(LabelText(L"text_set_path"), expected);
  // Reading the file shows that the folder was written to disk and not just changed in memory.
  std::ifstream saved(dir_.Sub("launcher/save/EnvConfig.json"));
  const std::string json((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_NE(json.find(picked + "/Morvandel Game"), std::string::npos) << json;
  // The root of the file system takes the name without a second separator.
  OnUi([this] { form_->UpdatePath(L"/", true); });
  EXPECT_EQ(LauncherContext::GetInstance().GetEnvConfig().gamePath, L"/Morvandel Game");
  // Cancelling afterwards keeps the new folder and answers 0.
  Click(form_, L"btn_close");
  RunTimers();
  EXPECT_EQ(Results(), std::vector<int>{0});
  EXPECT_EQ(LauncherContext::GetInstance().GetEnvConfig().gamePath, L"/Morvandel Game");
}

TEST_F(SetupPathFormTest, AnEmptyPickIsACancel) {
  Open();
  Desktop().SetFolderAnswer(std::wstring());
  // Counting the pickers shown before the click lets the wait prove that one more was opened;
  // without it the unchanged folder would prove nothing.
  const size_t shown = Desktop().folderTitles().size();
  Click(form_, L"btn_change");
  ASSERT_TRUE(SettleUntil([&] { return Desktop().folderTitles().size() == shown + 1; }));
  RunTimers();
  EXPECT_EQ(LauncherContext::GetInstance().GetEnvConfig().gamePath, gameFolder_);
  EXPECT_EQ(OpenWindowOfClass(L"MsgBox"), nullptr);
  EXPECT_EQ(LabelText(L"text_set_path"), gameFolder_);
}

TEST_F(SetupPathFormTest, UnreadableSpaceShowsANoticeOwnedByTheDialogAndChangesNothing) {
  Open();
  const std::wstring before = LabelText(L"lable_free_space");
  OnUi([this] { form_->UpdatePath(L"", true); });
  Settle();
  ui::Window* notice = OpenWindowOfClass(L"MsgBox");
  ASSERT_NE(notice, nullptr);
  OnUi([&] { EXPECT_EQ(GetWindow(notice->GetHWND(), GW_OWNER), form_->GetHWND()); });
  EXPECT_EQ(LauncherContext::GetInstance().GetEnvConfig().gamePath, gameFolder_);
  EXPECT_EQ(LabelText(L"text_set_path"), gameFolder_);
  EXPECT_EQ(LabelText(L"lable_free_space"), before);
  // Closing the notice gives the dialog back, not the main window.
  Click(notice, L"btn_yes");
  RunTimers();
  // The dialog is still modal to the main window, so that window must stay disabled while the
  // dialog takes input again.
  OnUi([this] {
    EXPECT_FALSE(IsWindowEnabled(owner_->GetHWND()));
    EXPECT_TRUE(IsWindowEnabled(form_->GetHWND()));
  });
}

TEST_F(SetupPathFormTest, TheFreeSpaceTurnsRedBelowWhatTheGameNeeds) {
  Open();
  // 8 GiB is 8 * 1073741824 = 8589934592 bytes. One byte less still rounds to 8.00G but must be
  // red, so the colour has to come from the byte count and not from the rounded text. 500000 /
  // 1024 gives 488.28KB, and 5000000 / 1048576 gives 4.77M.
  const struct {
    uint64_t freeBytes;
    std::wstring text;
    std::wstring colour;
  } cases[] = {
      {1073741824, L"Available disk space:  1.00G", L"red"},
      {8589934591, L"Available disk space:  8.00G", L"red"},
      {8589934592, L"Available disk space:  8.00G", L"graya2"},
      {500000, L"Available disk space: 488.28KB", L"red"},
      {5000000, L"Available disk space:  4.77M", L"red"},
  };
  for (const auto& c : cases) {
    OnUi([&] { form_->ShowFreeSpace(c.freeBytes); });
    EXPECT_EQ(LabelText(L"lable_free_space"), c.text);
    EXPECT_EQ(FreeSpaceColour(), c.colour);
  }
}

TEST_F(SetupPathFormTest, AnswersOnceByButtonKeyOrSystemClose) {
  const struct {
    const wchar_t* button;  // clicked; else the message is posted
    UINT message;
    WPARAM wParam;
    int result;
  } cases[] = {
      {L"btn_ok", 0, 0, 1},
      {nullptr, WM_KEYDOWN, VK_RETURN, 1},
      {nullptr, WM_KEYDOWN, VK_ESCAPE, 0},
      {L"btn_close", 0, 0, 0},
      {nullptr, WM_SYSCOMMAND, SC_CLOSE, 0},
  };
  for (const auto& c : cases) {
    // Answers from the previous case would otherwise be counted in this one.
    OnUi([this] { results_.clear(); });
    Open();
    if (c.button != nullptr) {
      Click(form_, c.button);
    } else {
      PostTo(form_->GetHWND(), c.message, c.wParam, 0);
    }
    // Keys during the closing fade are ignored: the first answer stands.
    PostTo(form_->GetHWND(), WM_KEYDOWN, c.result == 1 ? VK_ESCAPE : VK_RETURN, 0);
    // The key posted just before asks for the opposite answer, so a second answer or a replaced
    // one would show up in the results.
    RunTimers();
    // Comparing with a one-element list checks both the value and that the callback ran exactly
    // once.
    EXPECT_EQ(Results(), std::vector<int>{c.result});
    EXPECT_FALSE(FormOpen());
  }
}

}  // namespace
