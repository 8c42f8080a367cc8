// Headless windows for tests of controls that need a host window. ControlWindowFixture is a
// 400 x 100 window without shadow whose root is a new Root, where controls are placed at
// 100 x 50. SlotWindowFixture's root is a row, so each placed control takes the next slot from
// the left; clicks are posted as mouse messages to a slot, and a trace records the click,
// select and unselect events of the controls that are watched.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/hbox.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

namespace ui {

template <typename Root>
class ControlWindowFixture : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    GlobalResources::AddFont(L"test", L"Arial", 16, false, false, false, true);
    window_ = std::make_unique<PlainWindow>();
    ASSERT_TRUE(window_->CreateAt(RECT{100, 100, 500, 200}));
    window_->GetShadow().SetAttached(false);
    root_ = new Root();
    ASSERT_TRUE(window_->AttachRootControl(root_));
    window_->SetArrangePending(false);
    ShowWindow(window_->GetHWND(), SW_SHOWNORMAL);
    PumpMessages();
  }
  void TearDown() override {
    window_.reset();
    SkinFolderFixture::TearDown();
  }

  // Adds the control to the root as a 100 x 50 child and lays the root out over the window.
  template <typename T>
  T* Place(std::unique_ptr<T> control) {
    T* raw = control.get();
    raw->SetAttribute(L"width", L"100");
    raw->SetAttribute(L"height", L"50");
    EXPECT_TRUE(root_->Add(control.release()));
    ArrangeRoot();
    return raw;
  }
  void ArrangeRoot() {
    root_->SetPos(RECT{0, 0, 400, 100});
    window_->SetArrangePending(false);
    PumpMessages();
  }

  std::unique_ptr<PlainWindow> window_;
  Root* root_ = nullptr;  // owned by the window
};

class SlotWindowFixture : public ControlWindowFixture<HBox> {
 protected:
  // Removes every placed control and lets the window reap them.
  void Clear() {
    root_->RemoveAll();
    PumpMessages();
  }
  // Presses and releases the left button in the middle of the slot.
  void Click(int slot) {
    const LPARAM point = MAKELPARAM(50 + 100 * slot, 25);
    PostMessageW(window_->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(window_->GetHWND(), WM_LBUTTONUP, 0, point);
    PumpMessages();
  }
  // Appends "<name>:click ", "<name>:select " or "<name>:unselect " for each such event.
  void Watch(Control* control, const std::string& name) {
    for (const auto& [type, word] : {std::pair<int, const char*>{kEventClick, "click"},
                                     {kEventSelect, "select"},
                                     {kEventUnSelect, "unselect"}}) {
      control->GetCodeEventHandlers()[type].push_back(
          [this, control, name, word = std::string(word)](EventArgs* event) {
            if (event->sender == control) trace_ += name + ":" + word + " ";
            return true;
          });
    }
  }

  std::string trace_;
};

}  // namespace ui
