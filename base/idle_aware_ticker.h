// A repeating task on the current thread's loop that keeps its short period while it has work
// and sleeps while it has none: after each run, `idleMillis` says how long the next run may
// wait (0: one period; more: that many milliseconds; negative: until other work comes). Any
// other task that runs on the loop, which is how work is posted to the thread, brings the next
// run back within one period. Loop thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/message_loop.h"
#include "base/time_delta.h"

namespace base {

class IdleAwareTicker : public MessageLoop::TaskObserver {
 public:
  // `longest` bounds every wait, so a due time nobody reported is still met in time.
  IdleAwareTicker(TimeDelta period, TimeDelta longest, std::function<void()> tick,
                  std::function<int64_t()> idleMillis);
  // Removes itself from the loop; runs already posted do nothing.
  ~IdleAwareTicker() override;
  IdleAwareTicker(const IdleAwareTicker&) = delete;
  IdleAwareTicker& operator=(const IdleAwareTicker&) = delete;

  // Posts the first run one period from now on the calling thread's loop.
  void Start();

  void BeforeTask() override {}
  void AfterTask() override;

 private:
  using Clock = std::chrono::steady_clock;

  void Schedule(TimeDelta delay);
  void Run(uint64_t generation);

  const TimeDelta period;
  const TimeDelta longest;
  const std::function<void()> tick;
  const std::function<int64_t()> idleMillis;
  MessageLoop* loop = nullptr;
  // Runs carry the generation they were posted under; a newer schedule makes older ones void.
  uint64_t generation = 0;
  Clock::time_point nextRun;
  bool ticking = false;  // a run of this ticker is the task that runs: not other work
  std::shared_ptr<IdleAwareTicker*> self;  // expires with the ticker
};

}  // namespace base
