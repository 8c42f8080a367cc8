// Control tests in a real headless framework window: its root box records the events of its
// descendants that reach it, and mouse messages are posted to the window and pumped.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/window/event_args.h"

namespace ui {

// A box that records the type of every event of a descendant that reaches its own handling.
class RecordingBox : public Box {
 public:
  std::vector<int> seen;

  bool Saw(int type) const { return std::find(seen.begin(), seen.end(), type) != seen.end(); }

 protected:
  void HandleMessage(EventArgs& event) override {
    if (event.sender != this) seen.push_back(event.type);
    Box::HandleMessage(event);
  }
};

class ControlWindowFixture : public SkinFolderFixture {
 protected:
  // The window's rectangle on the screen.
  explicit ControlWindowFixture(RECT rect) : rect_(rect) {}

  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    window_ = std::make_unique<PlainWindow>();
    ASSERT_TRUE(window_->CreateAt(rect_));
    window_->GetShadow().SetAttached(false);
    auto root = std::make_unique<RecordingBox>();
    root_ = root.get();
    ASSERT_TRUE(window_->AttachRootControl(root.release()));
    window_->SetArrangePending(false);
    ShowWindow(window_->GetHWND(), SW_SHOWNORMAL);
    PumpMessages();
  }
  void TearDown() override {
    window_.reset();
    SkinFolderFixture::TearDown();
  }

  // Adds the control to the root, lays the root out over the whole window and forgets the
  // events seen so far.
  void AddToRoot(Control* control) {
    EXPECT_TRUE(root_->Add(control));
    root_->SetPos(RECT{0, 0, rect_.right - rect_.left, rect_.bottom - rect_.top});
    window_->SetArrangePending(false);
    PumpMessages();
    root_->seen.clear();
  }
  void Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(window_->GetHWND(), msg, wParam, lParam);
    PumpMessages();
  }
  bool ParentSaw(int type) const { return root_->Saw(type); }

  std::unique_ptr<PlainWindow> window_;
  RecordingBox* root_ = nullptr;  // owned by the window

 private:
  RECT rect_;
};

}  // namespace ui
