// The pre-download dialog over the program's skin: each way of answering answers once, and the
// size of the pre-download with the space free.
#include "forms/predlc_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/forms/program_skin_fixture.h"
#include "ui/controls/label.h"

namespace {

// Opens the pre-download dialog over the recording owner and checks its answers and its size
// texts. Open starts the UI and shows the form, whose callback appends to answers_ on the UI
// thread. The tests then act through keys, clicks or a system close, and read the answers after
// RunTimers.
class PreDlcFormTest : public ProgramSkinFixture {
 protected:
  void Open() {
    StartProgramUi();
    OnUi([this] {
      form_ = new PreDlcForm();
      ASSERT_TRUE(form_->ShowModal(owner_, [this](int result) { answers_.push_back(result); }));
    });
    RunTimers();
  }
  void Key(WPARAM key) {
    PostMessageW(form_->GetHWND(), WM_KEYDOWN, key, 0);
    PostTo(form_->GetHWND(), WM_KEYUP, key, 0);
  }

  PreDlcForm* form_ = nullptr;  // UI thread; deleted with its window
  std::vector<int> answers_;    // UI thread
};

// The parameter is an index into the table of cases inside the test, where the actions can capture
// the fixture.
class PreDlcFormAnswerTest : public PreDlcFormTest, public ::testing::WithParamInterface<int> {};

TEST_P(PreDlcFormAnswerTest, AnswersOnceAfterTheOwnerIsBack) {
  const struct {
    const char* name;
    int expected;
    std::function<void()> act;
  } cases[] = {
      {"Enter", 1, [this] { Key(VK_RETURN); }},
      {"Esc", 0, [this] { Key(VK_ESCAPE); }},
      {"confirm", 1, [this] { Click(form_, L"btn_confirm"); }},
      {"cancel", 0, [this] { Click(form_, L"btn_cancel"); }},
      {"close", 0, [this] { Click(form_, L"btn_close"); }},
      {"title-bar close", 0, [this] { PostTo(form_->GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  const auto& c = cases[GetParam()];
  SCOPED_TRACE(c.name);
  Open();
  c.act();
  c.act();  // again during the closing fade
  // Enter answers 1 on an open dialog, so after Esc a late second answer would show as {0, 1}.
  Key(VK_RETURN);
  RunTimers();
  OnUi([&] {
    EXPECT_EQ(answers_, std::vector<int>{c.expected});
    EXPECT_TRUE(IsWindowEnabled(owner_->GetHWND()));
  });
}

// The end of the range is excluded, giving 0 to 5 for the six cases; a new case needs a higher
// end.
INSTANTIATE_TEST_SUITE_P(EveryWay, PreDlcFormAnswerTest, ::testing::Range(0, 6));

TEST_F(PreDlcFormTest, ShowsTheSizeAndTheFreeSpace) {
  // Set before Open so the dialog finds it. 3 << 30 is 3221225472 bytes, shown as 3.00G; the
  // 64-bit type is needed because it exceeds a 32-bit int.
  LauncherContext::GetInstance().preDownloadSize.store(int64_t{3} << 30);
  Open();
  OnUi([this] {
    EXPECT_EQ(dynamic_cast<ui::Label*>(form_->FindControlByName(L"text_size_value"))->GetText(),
              L" 3.00G");
    // Free space depends on the machine, so only the presence of a text is checked.
    EXPECT_FALSE(
        dynamic_cast<ui::Label*>(form_->FindControlByName(L"text_space_value"))->GetText().empty());
  });
  png_uint_32 width = 0;
  (void)Snapshot(form_->GetHWND(), "predlc_form.png", &width);
  EXPECT_EQ(width, 580u);
}

}  // namespace
