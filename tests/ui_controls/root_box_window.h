// A 200 x 200 headless test window over started global resources, whose root is a plain box,
// with helpers to lay the tree out at once, post input and move the driven clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"

class RootBoxWindow : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    window_ = std::make_unique<PlainWindow>();
    ASSERT_TRUE(window_->CreateAt(RECT{100, 100, 300, 300}));
    window_->GetShadow().SetAttached(false);
    root_ = new ui::Box();
    ASSERT_TRUE(window_->AttachRootControl(root_));
    ShowWindow(window_->GetHWND(), SW_SHOWNORMAL);
    PumpMessages();
  }
  void TearDown() override {
    window_.reset();
    SkinFolderFixture::TearDown();
  }

  // Lays the tree out now rather than at the next paint.
  void Arrange() {
    root_->SetPos(RECT{0, 0, 200, 200});
    window_->SetArrangePending(false);
    PumpMessages();
  }
  void Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(window_->GetHWND(), msg, wParam, lParam);
    PumpMessages();
  }
  // A wheel turn over the client point.
  void Wheel(int x, int y, int delta) {
    POINT screen{x, y};
    ClientToScreen(window_->GetHWND(), &screen);
    Post(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(screen.x, screen.y));
  }
  // Moves the driven clock on in frame steps until `ms`.
  void RunTimersUntil(int64_t ms) {
    for (int64_t now = window_->timers().NowMs(); now < ms;) {
      now = std::min<int64_t>(now + 16, ms);
      window_->timers().PollAt(now);
    }
  }

  std::unique_ptr<PlainWindow> window_;
  ui::Box* root_ = nullptr;  // owned by the window
};
