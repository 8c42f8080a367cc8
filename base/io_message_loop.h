// A message loop whose thread sleeps on a completion port.
#pragma once

#include "base/message_loop.h"

namespace base {

class IOMessageLoop : public MessageLoop {
 public:
  IOMessageLoop();
};

}  // namespace base
