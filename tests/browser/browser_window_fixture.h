// Browser views in a headless window on a framework UI thread over the scripted runtime. The
// UI thread records the count of open browsers when its loop ends, so that tests can watch the
// quit; Settle lets every notification between the runtime's thread and the UI thread run.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/framework_thread.h"
#include "base/thread_registry.h"
#include "browser/cef_control.h"
#include "browser/cef_manager.h"
#include "platform/browser/cef_browser.h"
#include "platform/browser/cef_browser_host.h"
#include "platform/browser/fake/fake_runtime.h"
#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/private_station.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "tests/ui_window/ui_thread_fixture.h"
#include "ui/controls/box.h"

// The UI thread that records the count of open browsers when its loop ends.
class BrowserUiThread : public UiTestThread {
 public:
  BrowserUiThread() : BrowserUiThread(std::make_shared<std::promise<int>>()) {}

  // The number of open browsers when the UI loop ended.
  std::future<int> LoopEnd() { return loopEnd_->get_future(); }

 private:
  explicit BrowserUiThread(std::shared_ptr<std::promise<int>> loopEnd)
      : UiTestThread(
            [loopEnd] { loopEnd->set_value(comp::CefManager::GetInstance().browser_count()); }),
        loopEnd_(std::move(loopEnd)) {}

  std::shared_ptr<std::promise<int>> loopEnd_;
};

class BrowserWindowFixture : public SkinFolderFixture {
 protected:
  void SetUp() override {
    // Windows of test programs running beside this one must not lie over its views.
    UsePrivateWindowStation();
    SkinFolderFixture::SetUp();
    BeforeStart();
    Start();
    ASSERT_NE(fake_, nullptr);
    fake_->Reset();
    ui_.RunOn([this] {
      window_ = std::make_unique<PlainWindow>();
      ASSERT_TRUE(window_->CreateAt(RECT{100, 100, 600, 400}));
      window_->GetShadow().SetAttached(false);
      root_ = new ui::Box();
      ASSERT_TRUE(window_->AttachRootControl(root_));
      root_->SetPos(RECT{0, 0, 500, 300});
      ShowWindow(window_->GetHWND(), SW_SHOWNORMAL);
      PumpMessages();
    });
  }
  // Writes what the resources read as they start (language files, say).
  virtual void BeforeStart() {}
  void TearDown() override {
    if (windowOpen_) CloseWindow();
    fake_->Reset();
    SkinFolderFixture::TearDown();
  }

  // Closes the window, and its views with it.
  void CloseWindow() {
    windowOpen_ = false;
    ui_.RunOn([this] { window_.reset(); });
    Settle();
  }

  // A new off-screen view at `rect` of the window's client area; its browser is asked for.
  comp::CefControl* AddView(RECT rect) {
    comp::CefControl* view = nullptr;
    ui_.RunOn([&] {
      view = new comp::CefControl();
      view->SetFloat(true);
      EXPECT_TRUE(root_->Add(view));
      view->SetPos(rect);
      window_->SetArrangePending(false);
    });
    return view;
  }

  // Runs the work posted between the two threads until both are idle, chains of a few hops
  // included.
  void Settle() {
    for (int round = 0; round < 4; ++round) {
      fake_->OpenBrowsers();
      ui_.RunOn([] {});
    }
  }

  // Posts the messages to the window and lets the UI thread dispatch them.
  void Post(const std::vector<MSG>& messages) {
    ui_.RunOn([&] {
      for (const MSG& msg : messages)
        PostMessageW(window_->GetHWND(), msg.message, msg.wParam, msg.lParam);
      PumpMessages();
    });
  }

  int BrowserCount() {
    int count = 0;
    ui_.RunOn([&] { count = comp::CefManager::GetInstance().browser_count(); });
    return count;
  }

  // The runtime's log without the lines of views and frame sizes.
  std::vector<std::string> Events(const std::string& prefix = "") {
    std::vector<std::string> kept;
    for (auto& line : fake_->TakeEvents()) {
      if (line.find(prefix) == 0) kept.push_back(line);
    }
    return kept;
  }

  platform::FakeRuntime* fake_ = platform::FakeRuntime::Active();
  BrowserUiThread ui_;
  std::unique_ptr<PlainWindow> window_;  // the UI thread
  ui::Box* root_ = nullptr;              // owned by the window
  bool windowOpen_ = true;               // the test's thread
};
