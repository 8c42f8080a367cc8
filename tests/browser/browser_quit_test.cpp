// The runtime manager's quit ends the UI loop once no browser is open, and gives up waiting
// for browsers that never close; a view destroyed before its browser came leaves none open.
#include <gtest/gtest.h>

#include "tests/browser/browser_window_fixture.h"

namespace {

class BrowserQuitTest : public BrowserWindowFixture {
 protected:
  void Quit() {
    ui_.RunOn([] { comp::CefManager::GetInstance().PostQuitMessage(0); });
  }
  // Whether the UI loop still runs a task posted now.
  bool LoopRuns() {
    std::promise<void> ran;
    std::future<void> done = ran.get_future();
    if (!base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [&] { ran.set_value(); }))
      return false;
    return Arrives(done);
  }
  // Closes the window while the loop still runs, then quits.
  void CloseAndQuit() {
    CloseWindow();
    Quit();
  }
};

TEST_F(BrowserQuitTest, WithoutBrowsersTheLoopEndsAtOnce) {
  std::future<int> end = ui_.LoopEnd();
  CloseAndQuit();
  ASSERT_TRUE(Arrives(end));
  EXPECT_EQ(end.get(), 0);
}

TEST_F(BrowserQuitTest, OpenBrowserIsWaitedForUntilItCloses) {
  std::future<int> end = ui_.LoopEnd();
  AddView(RECT{0, 0, 100, 100});
  fake_->CompleteCreation();
  Settle();
  ASSERT_EQ(BrowserCount(), 1);
  fake_->SetIgnoreCloses(true);  // the window's close asks; the browser stays for now
  CloseAndQuit();
  EXPECT_TRUE(LoopRuns());

  fake_->SetIgnoreCloses(false);
  fake_->Browser(1)->GetHost()->CloseBrowser(true);
  ASSERT_TRUE(Arrives(end));
  EXPECT_EQ(end.get(), 0);
}

TEST_F(BrowserQuitTest, BrowserThatNeverClosesIsGivenUpOn) {
  std::future<int> end = ui_.LoopEnd();
  AddView(RECT{0, 0, 100, 100});
  fake_->CompleteCreation();
  Settle();
  fake_->SetIgnoreCloses(true);
  CloseAndQuit();
  ASSERT_TRUE(Arrives(end));
  EXPECT_EQ(end.get(), 1);
  fake_->SetIgnoreCloses(false);
}

TEST_F(BrowserQuitTest, ViewDestroyedBeforeItsBrowserLeavesNone) {
  std::future<int> end = ui_.LoopEnd();
  auto* view = AddView(RECT{0, 0, 100, 100});
  ui_.RunOn([&] {
    view->LoadURL(u"http://a.example/");
    root_->Remove(view);
  });
  CloseWindow();
  ASSERT_EQ(fake_->PendingCreations(), 1u);

  // The browser comes after its view is gone: it is closed at once, its load dropped.
  EXPECT_EQ(fake_->CompleteCreation(), 1);
  Settle();
  EXPECT_EQ(fake_->OpenBrowsers(), 0);
  EXPECT_EQ(BrowserCount(), 0);
  const auto events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "b1 close force"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "frame 100 load http://a.example/"), 0);

  Quit();
  ASSERT_TRUE(Arrives(end));
  EXPECT_EQ(end.get(), 0);
}

}  // namespace
