// Requests for dialogs made through the context, as the launcher core and the update engine
// make them, shown by the forms' presenter over the main window.
#include "forms/form_dialog_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launcher_context.h"
#include "tests/forms/fixture_skins.h"
#include "tests/forms/forms_fixture.h"
#include "ui/controls/label.h"
#include "ui/window/global_resources.h"

namespace {

// Drives dialog requests from the launcher context, or from the request queue on a worker thread,
// to real windows on the UI thread, then clicks or types in them and checks the number handed
// back. The context holds plain pointers to the presenter and the main window, so both are set on
// the UI thread and cleared before the fixture goes away. Result callbacks append to one vector
// that belongs to the UI thread, and the test thread reads it through a copy.
class FormDialogPresenterTest : public FormsFixture {
 protected:
  void SetUp() override {
    // The skins must be on disk before the UI starts, because the global resources are started
    // over the files written so far.
    fixture_skins::WriteDialogSkins(
        [this](const std::string& path, const std::string& bytes) { Write(path, bytes); });
    StartUi();
    OnUi([this] { LauncherContext::GetInstance().SetDialogPresenter(&presenter_); });
  }
  void TearDown() override {
    // The context outlives this test object, so it has to let go of the presenter member and the
    // owner's handle before the base class destroys the owner window.
    OnUi([] {
      LauncherContext::GetInstance().SetDialogPresenter(nullptr);
      LauncherContext::GetInstance().SetMainWindow(nullptr);
    });
    FormsFixture::TearDown();
  }
  // The framework window of the open dialog of the class; null when none is open.
  ui::Window* OpenDialog(const wchar_t* className) {
    ui::Window* found = nullptr;
    OnUi([&] {
      // Looked up on the UI thread, where the dialogs live; the pointer returned is good only
      // while that dialog stays open.
      if (const HWND hwnd = FindWindowW(className, nullptr)) {
        found = ui::GlobalResources::FindWindowByHandle(hwnd);
      }
    });
    return found;
  }
  std::vector<int> Results() {
    std::vector<int> copy;
    OnUi([&] { copy = results_; });
    return copy;
  }

  FormDialogPresenter presenter_;
  std::vector<int> results_;  // UI thread
};

TEST_F(FormDialogPresenterTest, AMessageBoxNeedsAMainWindowToBeShownOver) {
  LauncherContext& context = LauncherContext::GetInstance();
  const auto ask = [&] {
    context.ShowMsgBox(
        nullptr, L"STRING_NOTICE", L"STRING_CLOSE_CONFIRM_FOR_DOWNLOAD", L"STRING_CANCEL",
        L"STRING_CONFIRM", [this](int result) { results_.push_back(result); }, true);
    Settle();
  };
  ask();  // no main window yet: nothing is shown
  EXPECT_EQ(OpenDialog(L"MsgBox"), nullptr);

  OnUi([&] { context.SetMainWindow(owner_->GetHWND()); });
  ask();
  ui::Window* box = OpenDialog(L"MsgBox");
  ASSERT_NE(box, nullptr);
  // The box is modal: its owner is disabled while it is open and must be enabled again once it has
  // been answered.
  EXPECT_FALSE(IsWindowEnabled(owner_->GetHWND()));
  EXPECT_EQ(GetWindow(box->GetHWND(), GW_OWNER), owner_->GetHWND());
  OnUi([&] {
    EXPECT_EQ(dynamic_cast<ui::Label*>(box->FindControlByName(L"content"))->GetText(),
              L"Quit while downloading?");
    // Swapped: the no button wears the yes look.
    EXPECT_EQ(box->FindControlByName(L"btn_no")
                  ->GetStateImageMap()
                  .stateImages[ui::kStateImageBk]
                  .images[ui::kControlStateNormal]
                  .attribute.text,
              L"blue.png");
  });
  Click(box, L"btn_yes");
  // The answer is checked after the timers have been moved on by 1000 ms, past any closing fade.
  RunTimers();
  // One entry, not two: the request made without a main window was dropped and did not add an
  // answer later.
  EXPECT_EQ(Results(), std::vector<int>{1});
  EXPECT_TRUE(IsWindowEnabled(owner_->GetHWND()));
}

TEST_F(FormDialogPresenterTest, TheUpdateEnginesErrorBoxWithRetryIsShownAndAnswered) {
  OnUi([&] { LauncherContext::GetInstance().SetMainWindow(owner_->GetHWND()); });
  // As the engine asks from its worker: an id title and content, a literal detail, and the
  // retry and cancel captions.
  MsgBoxRequest request;
  request.title = {true, L"STRING_ERROR_NOTICE"};
  request.content = {true, L"STRING_NOTICE"};
  request.detail = {false, L"-3\nRequest Failed:timeout(http://x/)"};
  request.noCaption = L"STRING_CANCEL";
  request.yesCaption = L"STRING_CONFIRM";
  request.onResult = [this](int result) { results_.push_back(result); };
  // The join below ends the worker before Settle runs, so `request` outlives its use by reference
  // and the post is already queued when the UI thread is drained.
  std::thread worker([&] { ASSERT_TRUE(MsgBoxRequests::Post(request)); });
  worker.join();
  Settle();
  ui::Window* box = OpenDialog(L"MsgBox");
  ASSERT_NE(box, nullptr);
  OnUi([&] {
    EXPECT_EQ(dynamic_cast<ui::Label*>(box->FindControlByName(L"title"))->GetText(), L"Error");
    EXPECT_EQ(dynamic_cast<ui::Label*>(box->FindControlByName(L"detail"))->GetText(),
              L"-3\nRequest Failed:timeout(http://x/)");
  });
  // Escape counts as the no answer, hence 0 where the yes button gave 1.
  PostTo(box->GetHWND(), WM_KEYDOWN, VK_ESCAPE, 0);
  RunTimers();
  EXPECT_EQ(Results(), std::vector<int>{0});
}

TEST_F(FormDialogPresenterTest, TheOptionsBoxIsShownOverTheMainWindowOnly) {
  LauncherContext& context = LauncherContext::GetInstance();
  const auto ask = [&] {
    context.ShowOptionsBox({L"STRING_SHUT_OPTION_NOTICE",
                            L"shutdown_options",
                            {L"STRING_SHUT_OPTION_TRAYICON", L"STRING_SHUT_OPTION_EXIT"},
                            L"STRING_CONFIRM",
                            [this](int index) { results_.push_back(index); }});
    Settle();
  };
  ask();
  EXPECT_EQ(OpenDialog(L"OptionsBox"), nullptr);
  OnUi([&] { context.SetMainWindow(owner_->GetHWND()); });
  ask();
  ui::Window* box = OpenDialog(L"OptionsBox");
  ASSERT_NE(box, nullptr);
  Click(box, L"btn_ok");
  RunTimers();
  // No option was clicked before confirming, so the answer is index 0, the first entry of the
  // list; the earlier request without a main window added nothing.
  EXPECT_EQ(Results(), std::vector<int>{0});
}

}  // namespace
