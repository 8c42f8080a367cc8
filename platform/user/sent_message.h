// A message or an operation sent to a thread: the receiving thread runs `call` and the
// result goes to `done` (also when the receiver goes away without running it).
#pragma once

#include <functional>

#include "platform/win_types.h"

namespace platform {

class SentMessage {
 public:
  using Call = std::function<LRESULT()>;
  // delivered is false when the receiving thread ended before running the call.
  using Done = std::function<void(LRESULT result, bool delivered)>;

  SentMessage(Call call, Done done) : call_(std::move(call)), done_(std::move(done)) {}
  ~SentMessage() { Finish(0, false); }
  SentMessage(const SentMessage&) = delete;
  SentMessage& operator=(const SentMessage&) = delete;

  // On the receiving thread.
  void Run() { Finish(call_(), true); }

 private:
  void Finish(LRESULT result, bool delivered) {
    if (!done_) return;
    Done done = std::move(done_);
    done_ = nullptr;
    done(result, delivered);
  }

  Call call_;
  Done done_;  // null once finished
};

}  // namespace platform
