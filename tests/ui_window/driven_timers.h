// A timer manager that a test drives by hand: its clock stands still until the test moves it,
// and its poll timer only records what the manager asks of it; the test calls Poll itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/window/poll_timer.h"
#include "ui/window/timer_clock.h"
#include "ui/window/timer_manager.h"

// Microsecond ticks, so that millisecond delays convert through the frequency.
constexpr int64_t kDrivenFrequency = 1000000;

class DrivenClock : public ui::TimerClock {
 public:
  explicit DrivenClock(const int64_t* now) : now_(now) {}
  int64_t Frequency() const override { return kDrivenFrequency; }
  int64_t Now() const override { return *now_; }

 private:
  const int64_t* now_;
};

// Records the poll timers the manager runs; only one may run at a time.
class RecordingPollTimer : public ui::PollTimer {
 public:
  struct State {
    uint32_t runningPeriod = 0;  // 0 when none runs
    uint32_t runningId = 0;
    std::vector<uint32_t> started;
    bool refuse = false;
  };
  explicit RecordingPollTimer(State* state) : state_(state) {}
  uint32_t Start(uint32_t periodMs) override {
    EXPECT_EQ(state_->runningId, 0u) << "a second poll timer was started";
    if (state_->refuse) return 0;
    state_->started.push_back(periodMs);
    state_->runningPeriod = periodMs;
    state_->runningId = static_cast<uint32_t>(state_->started.size());
    return state_->runningId;
  }
  void Kill(uint32_t id) override {
    EXPECT_EQ(id, state_->runningId);
    state_->runningId = 0;
    state_->runningPeriod = 0;
  }

 private:
  State* state_;
};

class DrivenTimers {
 public:
  // Moves the clock to `ms` milliseconds and polls.
  void PollAt(int64_t ms) {
    now_ = ms * kDrivenFrequency / 1000;
    manager_.Poll();
  }
  int64_t NowMs() const { return now_ * 1000 / kDrivenFrequency; }

  ui::TimerManager& manager() { return manager_; }
  RecordingPollTimer::State& poll() { return poll_; }

 private:
  int64_t now_ = 0;
  RecordingPollTimer::State poll_;
  ui::TimerManager manager_{std::make_unique<DrivenClock>(&now_),
                            std::make_unique<RecordingPollTimer>(&poll_)};
};
