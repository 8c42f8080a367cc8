// The folder picker on its runner thread, answered by the headless display's folder browser.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/folder_dialog.h"
#include "tests/forms/install_fixture.h"
#include "ui/window/async_modal_runner_manager.h"

namespace {

// A picker that says when the runner has let it go, which happens on the UI thread after its
// answer task there has run.
class WatchedFolderDialog : public FolderDialog {
 public:
  WatchedFolderDialog(HWND owner, FolderDialog::ResultCallback callback, bool* released)
      : FolderDialog(owner, L"Select Directory", std::move(callback)), released_(released) {}
  ~WatchedFolderDialog() override { *released_ = true; }

 private:
  bool* released_;  // UI thread
};

// Something that asks for a folder and may go away before the answer comes.
class Caller : public base::SupportWeakCallback {};

class FolderPickerTest : public InstallFixture {
 protected:
  struct Answer {
    int ok;
    std::wstring path;
  };
  // Runs one picker bound weakly to a caller; with `callerGoes` the caller is destroyed right
  // after the picker started, before its answer can arrive. The answers that reached it.
  std::vector<Answer> Pick(std::optional<std::wstring> answer, bool callerGoes) {
    Desktop().SetFolderAnswer(std::move(answer));
    bool released = false;
    std::vector<Answer> answers;
    OnUi([&] {
      auto* caller = new Caller();
      auto callback = caller->MakeWeakCallback([&answers](int ok, const std::wstring& path) {
        answers.push_back({ok, path});
      });
      ASSERT_TRUE(comp::AsyncModalRunnerManager::GetInstance().RunModal(
          new WatchedFolderDialog(owner_->GetHWND(), callback, &released)));
      if (callerGoes) delete caller;
      callers_.emplace_back(callerGoes ? nullptr : caller);
    });
    EXPECT_TRUE(SettleUntil([&] { return released; }));
    Settle();
    return answers;
  }

  std::vector<std::unique_ptr<Caller>> callers_;
};

TEST_F(FolderPickerTest, AnswersOnceWithThePathOrACancel) {
  const std::wstring deep = L"/" + std::wstring(300, L'p') + L"/games";
  const struct {
    std::optional<std::wstring> chosen;
    int ok;
    std::wstring path;
  } cases[] = {
      {std::nullopt, 0, L""},
      {L"/", 1, L"/"},
      {L"/home/user/games", 1, L"/home/user/games"},
      {deep, 1, deep},  // no cut at 260 characters
  };
  for (const auto& c : cases) {
    const std::vector<Answer> answers = Pick(c.chosen, false);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].ok, c.ok);
    EXPECT_EQ(answers[0].path, c.path);
  }
  EXPECT_EQ(Desktop().folderTitles().back(), L"Select Directory");
}

TEST_F(FolderPickerTest, ALateAnswerAfterItsCallerWentDoesNothing) {
  EXPECT_TRUE(Pick(std::wstring(L"/home/user/games"), true).empty());
}

}  // namespace
