// A framework window for routing tests: 200 x 100 with two side-by-side probe controls that
// trace every event they get, in a container that searches its children as a box does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui_window/plain_window.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/window/event_args.h"
#include "ui/window/window.h"

namespace ui {

// Event types that arrive on their own time (the hover wait), left out of traces unless asked.
inline bool IsTimedType(int type) { return type == kEventMouseHover; }

// A control that writes "name:type" for every event sent to it into a shared trace.
class Probe : public Control {
 public:
  Probe(std::string label, std::vector<std::string>* trace)
      : label_(std::move(label)), trace_(trace) {}

  void SetReleaseOnFocusLoss() { releaseOnFocusLoss_ = true; }
  bool recordHover = false;
  EventArgs lastEvent;

 protected:
  void HandleMessage(EventArgs& event) override {
    if (event.sender == this && (recordHover || !IsTimedType(event.type))) {
      trace_->push_back(label_ + ":" + std::to_string(event.type));
      lastEvent = event;
    }
    Control::HandleMessage(event);
  }

 private:
  std::string label_;
  std::vector<std::string>* trace_;
};

// The smallest container: owns its children and searches them as a box does, the last child
// first when asked to (it is drawn on top).
class ProbeBox : public Box {
 public:
  template <typename T>
  T* Add(std::unique_ptr<T> child, RECT rect) {
    child->SetPos(rect);
    child->SetWindow(GetWindow(), this, false);
    T* raw = child.get();
    children_.push_back(std::move(child));
    return raw;
  }
  void Discard(Control* child) {
    children_.erase(std::find_if(children_.begin(), children_.end(),
                                 [child](const auto& owned) { return owned.get() == child; }));
  }
  void SetWindow(Window* window, Box* parent, bool init) override {
    Box::SetWindow(window, parent, init);
    for (auto& child : children_) child->SetWindow(window, this, init);
  }
  bool IsTabStop() const override { return false; }
  Control* FindControl(FindControlProc visitor, LPVOID data, UINT flags, POINT offset) override {
    if ((flags & kFindVisible) != 0 && !IsVisible()) return nullptr;
    if ((flags & kFindEnabled) != 0 && !IsEnabled()) return nullptr;
    const bool hitTest = (flags & kFindHitTest) != 0;
    if (hitTest && !PtInRect(&rect_, *static_cast<const POINT*>(data))) return nullptr;
    if ((flags & kFindMeFirst) != 0) {
      if (Control* found = visitor(this, data)) return found;
    }
    const bool topFirst = (flags & kFindTopFirst) != 0;
    for (size_t i = 0; i < children_.size(); ++i) {
      Control* child = children_[topFirst ? children_.size() - 1 - i : i].get();
      if (Control* found = child->FindControl(visitor, data, flags, offset)) return found;
    }
    if ((flags & kFindMeFirst) != 0) return nullptr;
    return Control::FindControl(visitor, data, flags, offset);
  }

 private:
  std::vector<std::unique_ptr<Control>> children_;
};

inline std::string Joined(const std::vector<std::string>& trace) {
  std::string text;
  for (const std::string& entry : trace) text += (text.empty() ? "" : " ") + entry;
  return text;
}

// A window of 200 x 100 with two side-by-side probes A (0..100) and B (100..200).
class RoutedWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.CreateAt(RECT{100, 100, 300, 200}));
    window_.GetShadow().SetAttached(false);
    auto root = std::make_unique<ProbeBox>();
    root->SetPos(RECT{0, 0, 200, 100});
    a_ = root->Add(std::make_unique<Probe>("A", &trace_), RECT{0, 0, 100, 100});
    b_ = root->Add(std::make_unique<Probe>("B", &trace_), RECT{100, 0, 200, 100});
    root_ = root.release();
    ASSERT_TRUE(window_.AttachRootControl(root_));
    window_.SetArrangePending(false);
    ShowWindow(window_.GetHWND(), SW_SHOWNORMAL);
    PumpMessages();
    trace_.clear();
  }
  HWND hwnd() const { return window_.GetHWND(); }
  void Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(hwnd(), msg, wParam, lParam);
    PumpMessages();
  }
  void Key(UINT msg, WPARAM key) { Post(msg, key, 0); }
  std::string TakeTrace() {
    const std::string text = Joined(trace_);
    trace_.clear();
    return text;
  }

  PlainWindow window_;
  std::vector<std::string> trace_;
  ProbeBox* root_ = nullptr;  // owned by the window
  Probe* a_ = nullptr;
  Probe* b_ = nullptr;
};

}  // namespace ui
