// The timer manager's poll timer in the running program: a multimedia timer whose callback,
// on a system thread, only posts UIMSG_TIMER_POLL to a message-only window. That window
// belongs to the thread that makes this object (the UI thread), and its procedure polls the
// process's timer manager there.
#pragma once

#include "ui/window/poll_timer.h"

namespace ui {

class MultimediaPollTimer : public PollTimer {
 public:
  // Registers the window class and creates the message window.
  MultimediaPollTimer();

  uint32_t Start(uint32_t periodMs) override;
  void Kill(uint32_t id) override;
};

}  // namespace ui
