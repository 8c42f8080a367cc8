#include "base/win_message_pump.h"

namespace base {

void WinMessagePump::Quit() {
  if (state_ != nullptr) state_->should_quit = true;
}

void WinMessagePump::RunWithDispatcher(Delegate* delegate, Dispatcher* dispatcher) {
  RunState state;
  state.depth = state_ != nullptr ? state_->depth + 1 : 1;
  state.delegate = delegate;
  state.dispatcher = dispatcher;
  RunState* previous = state_;
  state_ = &state;
  RunPumpLoop();
  state_ = previous;
}

int64_t WinMessagePump::MillisecondsToDelayedWork() const {
  if (delayed_work_time_.IsNull()) return -1;
  int64_t left_us = (delayed_work_time_ - TickTime::Now()).ToMicroseconds();
  if (left_us <= 0) return 0;
  return (left_us + 999) / 1000;
}

}  // namespace base
