#include "ui/window/timer_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ui/window/multimedia_poll_timer.h"
#include "ui/window/performance_counter_clock.h"
#include "ui/window/poll_timer.h"
#include "ui/window/timer_clock.h"

namespace ui {
namespace {

constexpr uint32_t kFastPeriodMs = 16;
// Added to a long period so that the poll comes just after the entry is due.
constexpr int64_t kLongPeriodMarginMs = 2;

// Orders the heap so that the earliest due time is on top.
bool DueLater(const TimerEntry& a, const TimerEntry& b) { return a.dueTime > b.dueTime; }

}  // namespace

TimerManager& TimerManager::GetInstance() {
  static TimerManager manager(std::make_unique<PerformanceCounterClock>(),
                              std::make_unique<MultimediaPollTimer>());
  return manager;
}

TimerManager::TimerManager(std::unique_ptr<TimerClock> clock, std::unique_ptr<PollTimer> pollTimer)
    : clock_(std::move(clock)), pollTimer_(std::move(pollTimer)), frequency_(clock_->Frequency()) {}

TimerManager::~TimerManager() = default;

bool TimerManager::AddTimer(const std::weak_ptr<base::WeakFlag>& weakFlag,
                            const base::TaskClosure& callback, uint32_t delayMs, int repeatCount) {
  TimerEntry entry;
  entry.callback = callback;
  // A zero delay still waits one counter tick, so a repeating entry comes due again only at
  // the next poll instead of running without end inside one poll.
  entry.interval = std::max<int64_t>(1, static_cast<int64_t>(delayMs) * frequency_ / 1000);
  entry.dueTime = clock_->Now() + entry.interval;
  entry.repeatCount = repeatCount;
  entry.weakFlag = weakFlag;
  Push(std::move(entry));
  // A timer added while the poll timer waits with a long period must not wait for it.
  if (timerId_ == 0 || !fastMode_) RestartPollTimer(kFastPeriodMs);
  return true;
}

void TimerManager::Poll() {
  const int64_t now = clock_->Now();
  while (!entries_.empty()) {
    const int64_t ahead = entries_.front().dueTime - now;
    if (ahead > 0 && ahead < frequency_) {
      if (!fastMode_) RestartPollTimer(kFastPeriodMs);
      break;
    }
    if (ahead >= frequency_) {
      const int64_t periodMs = ahead * 1000 / frequency_ + kLongPeriodMarginMs;
      RestartPollTimer(
          static_cast<uint32_t>(std::min<int64_t>(periodMs, std::numeric_limits<uint32_t>::max())));
      break;
    }
    TimerEntry entry = PopEarliest();
    if (entry.weakFlag.expired()) continue;
    entry.callback();
    // The callback may have destroyed the owner: the repetition ends with it.
    const bool again = entry.repeatCount == -1 || entry.repeatCount >= 2;
    if (!again || entry.weakFlag.expired()) continue;
    if (entry.repeatCount != -1) --entry.repeatCount;
    entry.dueTime = now + entry.interval;
    Push(std::move(entry));
  }
  if (entries_.empty()) StopPollTimer();
}

void TimerManager::Push(TimerEntry entry) {
  entries_.push_back(std::move(entry));
  std::push_heap(entries_.begin(), entries_.end(), &DueLater);
}

TimerEntry TimerManager::PopEarliest() {
  std::pop_heap(entries_.begin(), entries_.end(), &DueLater);
  TimerEntry entry = std::move(entries_.back());
  entries_.pop_back();
  return entry;
}

void TimerManager::RestartPollTimer(uint32_t periodMs) {
  StopPollTimer();
  timerId_ = pollTimer_->Start(periodMs);
  fastMode_ = periodMs == kFastPeriodMs;
}

void TimerManager::StopPollTimer() {
  if (timerId_ != 0) pollTimer_->Kill(timerId_);
  timerId_ = 0;
}

}  // namespace ui
