#include "base/win_io_message_pump.h"

#include <algorithm>

namespace base {

void WinIOMessagePump::WakeForWork() {
  if (have_work_.exchange(1) != 0) return;
  port_.Post({reinterpret_cast<uintptr_t>(this), this, 0, 0});
}

void WinIOMessagePump::PostCompletion(CompletionHandler* handler, CompletionContext* context,
                                      uint32_t bytes, uint32_t error) {
  port_.Post({reinterpret_cast<uintptr_t>(handler), context, bytes, error});
}

void WinIOMessagePump::RunPumpLoop() {
  bool more_work = state_->delegate->RunPendingTasks();
  while (!state_->should_quit) {
    more_work |= WaitForCompletion(0);
    if (state_->should_quit) break;
    more_work |= state_->delegate->RunDueDelayedTasks(delayed_work_time_);
    if (state_->should_quit) break;
    if (!more_work) {
      bool idle_work = state_->delegate->RunIdleTasks();
      if (state_->should_quit) break;
      if (!idle_work) WaitForCompletion(WaitTimeout());
    }
    more_work = state_->delegate->RunPendingTasks();
  }
}

int64_t WinIOMessagePump::WaitTimeout() const {
  int64_t delay = MillisecondsToDelayedWork();
  return delay < 0 ? -1 : std::min(delay, kMaxWaitMilliseconds);
}

bool WinIOMessagePump::WaitForCompletion(int64_t timeout_milliseconds) {
  CompletionPacket packet;
  if (!port_.Wait(timeout_milliseconds, packet)) return false;
  if (packet.key == reinterpret_cast<uintptr_t>(this) && packet.overlapped == this) {
    have_work_.exchange(0);
    return true;
  }
  auto* context = static_cast<CompletionContext*>(packet.overlapped);
  if (context == nullptr) return true;  // nothing to deliver to
  if (context->handler == nullptr) {
    delete context;
    return true;
  }
  io_observers_.Notify([](IOObserver& observer) { observer.BeforeCompletion(); });
  reinterpret_cast<CompletionHandler*>(packet.key)
      ->OnCompletion(context, packet.bytes, packet.error);
  io_observers_.Notify([](IOObserver& observer) { observer.AfterCompletion(); });
  return true;
}

}  // namespace base
