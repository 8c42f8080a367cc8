#include "base/idle_aware_ticker.h"

#include <algorithm>

namespace base {

IdleAwareTicker::IdleAwareTicker(TimeDelta period, TimeDelta longest, std::function<void()> tick,
                                 std::function<int64_t()> idleMillis)
    : period(period),
      longest(longest),
      tick(std::move(tick)),
      idleMillis(std::move(idleMillis)),
      self(std::make_shared<IdleAwareTicker*>(this)) {}

IdleAwareTicker::~IdleAwareTicker() {
  if (loop) loop->RemoveTaskObserver(this);
}

void IdleAwareTicker::Start() {
  loop = MessageLoop::CurrentLoop();
  if (!loop) return;
  loop->AddTaskObserver(this);
  Schedule(period);
}

void IdleAwareTicker::Schedule(TimeDelta delay) {
  const uint64_t posted = ++generation;
  nextRun = Clock::now() + std::chrono::microseconds(delay.ToMicroseconds());
  std::weak_ptr<IdleAwareTicker*> weak = self;
  loop->PostDelayedTask(
      [weak, posted] {
        if (auto ticker = weak.lock()) (*ticker)->Run(posted);
      },
      delay);
}

void IdleAwareTicker::Run(uint64_t posted) {
  ticking = true;
  if (posted != generation) return;
  tick();
  const int64_t idle = idleMillis();
  TimeDelta delay = longest;
  if (idle == 0) {
    delay = period;
  } else if (idle > 0) {
    delay = std::min(longest, std::max(period, TimeDelta::FromMilliseconds(idle)));
  }
  Schedule(delay);
}

void IdleAwareTicker::AfterTask() {
  if (ticking) {
    ticking = false;
    return;
  }
  const auto soon = Clock::now() + std::chrono::microseconds(period.ToMicroseconds());
  if (nextRun > soon) Schedule(period);
}

}  // namespace base
