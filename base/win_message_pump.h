// Common part of the pumps that wait on a system queue (the UI thread's message queue and the
// I/O completion port): a stack of run states, the single outstanding wake-up, and the time
// left until the next delayed task.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/message_pump.h"
#include "platform/win_types.h"

namespace base {

class WinMessagePump : public MessagePump {
 public:
  // Takes every message off a UI pump's queue instead of translating and dispatching it.
  class Dispatcher {
   public:
    virtual ~Dispatcher() = default;
    // False asks the pump to end the current run.
    virtual bool Dispatch(const MSG& message) = 0;
  };

  void Run(Delegate* delegate) override { RunWithDispatcher(delegate, nullptr); }
  void Quit() override;

  // Runs with the dispatcher taking the messages (meaningful for the UI pump only).
  void RunWithDispatcher(Delegate* delegate, Dispatcher* dispatcher);

  // -1 when no delayed task is pending; else the whole milliseconds left (rounded up), 0 when
  // the time has passed.
  int64_t MillisecondsToDelayedWork() const;

 protected:
  // One per active run, innermost on top.
  struct RunState {
    int depth = 1;
    bool should_quit = false;
    Delegate* delegate = nullptr;
    Dispatcher* dispatcher = nullptr;
  };

  virtual void RunPumpLoop() = 0;

  // The longest wait the system timers take, in milliseconds.
  static constexpr int64_t kMaxWaitMilliseconds = 0xFFFFFFFE;

  TickTime delayed_work_time_;     // loop thread only; null when none
  std::atomic<int> have_work_{0};  // 1 while a wake-up is outstanding; any thread
  RunState* state_ = nullptr;      // loop thread only; null outside Run
};

}  // namespace base
