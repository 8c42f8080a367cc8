// A message loop that runs on the UI thread's window message queue.
#pragma once

#include "base/message_loop.h"

namespace base {

class WinUIMessagePump;

class UIMessageLoop : public MessageLoop {
 public:
  UIMessageLoop();

  WinUIMessagePump* ui_pump() const;
};

}  // namespace base
