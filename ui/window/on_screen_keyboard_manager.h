// Shows and hides the on-screen keyboard for touch input into the rich-text control. A request
// is compared with the keyboard's state 10 ms later, through the timer manager: a keyboard
// that shows but should not is sent a close command; one that should show but does not is
// started. On Linux the keyboard is an installed on-screen keyboard program, found in the
// program search path; with none installed nothing happens.
#pragma once

#include "base/support_weak_callback.h"

namespace ui {

class TimerManager;

class OnScreenKeyboardManager : public virtual base::SupportWeakCallback {
 public:
  // The process's manager over the process's timer manager; destroyed at exit, which makes a
  // pending check do nothing.
  static OnScreenKeyboardManager& GetInstance();

  // A manager whose checks run through `timers` (borrowed; it outlives the manager).
  explicit OnScreenKeyboardManager(TimerManager& timers);

  // Records the request and schedules its check. UI thread.
  void ShowKeyboard(bool show);

 private:
  void CheckKeyboard();

  TimerManager& timers_;
  bool showRequested_ = false;  // the latest request; UI thread only
};

}  // namespace ui
