// Makes the message loop of a framework thread that runs a loop of its own kind.
#pragma once

#include <memory>

namespace base {

class MessageLoop;

class LoopProvider {
 public:
  virtual ~LoopProvider() = default;
  // Called on the thread that will run the loop.
  virtual std::unique_ptr<MessageLoop> CreateMessageLoop() = 0;
};

}  // namespace base
