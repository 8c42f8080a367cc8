// A control test window (400 x 100, plain root box) with the input that scrolling takes:
// posted left-button presses, moves and releases, wheel turns, and the driven clock moved on
// in frame steps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "tests/ui_controls/control_window_fixture.h"
#include "ui/controls/box.h"

namespace ui {

class ScrollWindowFixture : public ControlWindowFixture<Box> {
 protected:
  void Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(window_->GetHWND(), msg, wParam, lParam);
    PumpMessages();
  }
  void Press(int x, int y) { Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Move(int x, int y) { Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Release(int x, int y) { Post(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
  // A wheel turn over the client point.
  void Wheel(int x, int y, int delta) {
    POINT screen{x, y};
    ClientToScreen(window_->GetHWND(), &screen);
    Post(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(screen.x, screen.y));
  }
  // Moves the driven clock to `ms` and runs what is due.
  void At(int64_t ms) { window_->timers().PollAt(ms); }
  // Moves the driven clock on in frame steps until `ms`.
  void RunTimersUntil(int64_t ms) {
    for (int64_t now = window_->timers().NowMs(); now < ms;) {
      now = std::min<int64_t>(now + 16, ms);
      At(now);
    }
  }
};

}  // namespace ui
