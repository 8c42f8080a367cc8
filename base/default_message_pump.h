// The pump of worker threads: sleeps on an event between tasks.
#pragma once

#include "base/message_pump.h"
#include "base/waitable_event.h"

namespace base {

class DefaultMessagePump : public MessagePump {
 public:
  void Run(Delegate* delegate) override;
  void Quit() override { quit_ = true; }
  void WakeForWork() override { wake_event_.Signal(); }
  void WakeAtTime(const TickTime& run_time) override { delayed_work_time_ = run_time; }

 private:
  WaitableEvent wake_event_;
  bool quit_ = false;           // loop thread only
  TickTime delayed_work_time_;  // loop thread only; null when no delayed task is pending
};

}  // namespace base
