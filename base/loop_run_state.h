// One active run of a message loop; runs nest, each linked over the one it interrupts.
#pragma once

#include "base/win_message_pump.h"

namespace base {

struct LoopRunState {
  int depth = 1;  // 1 for the outermost run
  bool quit_received = false;
  WinMessagePump::Dispatcher* dispatcher = nullptr;  // used by UI loops only
  LoopRunState* previous = nullptr;
};

}  // namespace base
