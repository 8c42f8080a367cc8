#include <gtest/gtest.h>

#include <vector>

#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/window/window.h"

namespace ui {
namespace {

// A layered window that records the codes of the WM_CLOSE messages it gets.
class ClosingWindow : public PlainWindow {
 public:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_CLOSE) closes.push_back(wParam);
    return PlainWindow::HandleMessage(msg, wParam, lParam);
  }
  // Shows the window and paints it once, which starts its show fade.
  void ShowAndPaint() {
    ShowWindow(true, false);
    InvalidateRect(GetHWND(), nullptr, FALSE);
    UpdateWindow(GetHWND());
  }
  // Moves the driven clock and handles what the timers posted.
  void At(int64_t ms) {
    timers().PollAt(ms);
    PumpMessages();
  }

  std::vector<WPARAM> closes;
};

// The global resources give the windows their render contexts.
class WindowFade : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
  }
};

TEST_F(WindowFade, CloseFadesTheRootOutAndPostsTheCode300MsLater) {
  ClosingWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 80, 60}, true));
  Box* root = new Box;
  ASSERT_TRUE(window.AttachRootControl(root));
  window.ShowAndPaint();
  EXPECT_EQ(window.GetWindowAlpha(), 0);
  window.At(250);
  EXPECT_EQ(window.GetWindowAlpha(), 255);

  window.Close(7);
  EXPECT_TRUE(root->IsVisible());
  window.At(400);
  EXPECT_GT(window.GetWindowAlpha(), 0);
  EXPECT_LT(window.GetWindowAlpha(), 255);
  window.At(500);  // the fade is done: the root goes, the window waits
  EXPECT_EQ(window.GetWindowAlpha(), 0);
  EXPECT_FALSE(root->IsVisible());
  window.At(549);
  EXPECT_TRUE(window.closes.empty());
  window.At(550);
  EXPECT_EQ(window.closes, std::vector<WPARAM>{7});
  EXPECT_FALSE(IsWindow(window.GetHWND()));  // WM_CLOSE's default processing destroyed it
}

TEST_F(WindowFade, AWindowWithoutRootClosesAtOnce) {
  ClosingWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 80, 60}));
  window.Close(3);
  PumpMessages();
  EXPECT_EQ(window.closes, std::vector<WPARAM>{3});
  EXPECT_TRUE(window.timers().poll().started.empty());
}

// The show fade of a root that is detached while it runs steps on harmlessly until the old
// root is reaped.
TEST_F(WindowFade, DetachingTheRootDuringTheShowFadeIsSafe) {
  ClosingWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 80, 60}, true));
  ASSERT_TRUE(window.AttachRootControl(new Box));
  window.ShowAndPaint();
  EXPECT_EQ(window.GetWindowAlpha(), 0);
  EXPECT_FALSE(window.AttachRootControl(nullptr));
  window.timers().PollAt(100);
  EXPECT_GT(window.GetWindowAlpha(), 0);
  PumpMessages();  // reaps the old root and its fade
  window.At(300);
  EXPECT_EQ(window.timers().poll().runningId, 0u);
}

}  // namespace
}  // namespace ui
