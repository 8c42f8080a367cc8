#include "ui/window/timer_manager.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include "base/support_weak_callback.h"
#include "base/weak_callback_flag.h"
#include "tests/ui_window/driven_timers.h"
#include "tests/ui_window/ui_thread_fixture.h"

namespace {

class TimerManagerTest : public ::testing::Test {
 protected:
  void PollAt(int64_t ms) { timers_.PollAt(ms); }
  void Add(base::SupportWeakCallback& owner, std::vector<int>& log, int tag, uint32_t delayMs,
           int repeat) {
    manager_.AddTimer(
        owner.GetWeakFlag(), [&log, tag] { log.push_back(tag); }, delayMs, repeat);
  }

  DrivenTimers timers_;
  ui::TimerManager& manager_ = timers_.manager();
  RecordingPollTimer::State& poll_ = timers_.poll();
  base::SupportWeakCallback owner_;
};

TEST_F(TimerManagerTest, RepeatCountSetsHowOftenATimerRuns) {
  struct Case {
    int repeat;
    size_t runs;
  };
  for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}, Case{-5, 1}}) {
    SCOPED_TRACE(c.repeat);
    std::vector<int> log;
    const int64_t start = timers_.NowMs();
    Add(owner_, log, 1, 10, c.repeat);
    for (int step = 1; step <= 8; ++step) PollAt(start + step * 10);
    EXPECT_EQ(log.size(), c.runs);
    EXPECT_EQ(poll_.runningId, 0u) << "the poll timer runs on with no timer left";
  }
}

TEST_F(TimerManagerTest, EndlessTimerRunsUntilItsOwnerIsGone) {
  std::vector<int> log;
  auto owner = std::make_unique<base::SupportWeakCallback>();
  Add(*owner, log, 1, 10, -1);
  for (int step = 1; step <= 20; ++step) PollAt(step * 10);
  EXPECT_EQ(log.size(), 20u);
  owner.reset();
  PollAt(210);
  EXPECT_EQ(log.size(), 20u);
  EXPECT_EQ(poll_.runningId, 0u);
}

TEST_F(TimerManagerTest, CancelledTimerNeverRunsAndLeavesNoPollTimer) {
  std::vector<int> log;
  base::WeakCallbackFlag step;
  Add(step, log, 1, 50, 1);
  EXPECT_EQ(poll_.runningPeriod, 16u);
  step.Revoke();
  PollAt(16);
  EXPECT_EQ(poll_.runningPeriod, 16u) << "the entry stays in the heap until it is due";
  PollAt(60);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(poll_.runningId, 0u);
}

TEST_F(TimerManagerTest, TimersRunInDueOrderAndOnlyOnceDue) {
  std::vector<int> log;
  Add(owner_, log, 300, 300, 1);
  Add(owner_, log, 50, 50, 1);
  Add(owner_, log, 120, 120, 1);
  PollAt(49);
  EXPECT_TRUE(log.empty());
  PollAt(50);
  EXPECT_EQ(log, (std::vector<int>{50}));
  PollAt(400);  // both late ones in one poll, earliest first
  EXPECT_EQ(log, (std::vector<int>{50, 120, 300}));
}

TEST_F(TimerManagerTest, RepeatPeriodIsMeasuredFromThePollThatRanIt) {
  std::vector<int> log;
  Add(owner_, log, 1, 10, -1);
  PollAt(16);  // due at 10, runs late; next due 16 + 10
  PollAt(25);
  EXPECT_EQ(log.size(), 1u);
  PollAt(26);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimerManagerTest, DistantTimerSlowsThePollTimerUntilShortlyBeforeItIsDue) {
  std::vector<int> log;
  Add(owner_, log, 1, 5000, 1);
  EXPECT_EQ(poll_.runningPeriod, 16u);
  PollAt(16);
  EXPECT_EQ(poll_.runningPeriod, 4984u + 2u);
  PollAt(5002);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(poll_.runningId, 0u);
  EXPECT_EQ(poll_.started, (std::vector<uint32_t>{16, 4986}));
}

TEST_F(TimerManagerTest, PollTimerReturnsToFastPace) {
  std::vector<int> log;
  Add(owner_, log, 1, 3000, 1);
  PollAt(16);
  ASSERT_EQ(poll_.runningPeriod, 2986u);
  // A new near timer must not wait for the slow poll.
  Add(owner_, log, 2, 100, 1);
  EXPECT_EQ(poll_.runningPeriod, 16u);
  PollAt(116);
  EXPECT_EQ(log, (std::vector<int>{2}));
  EXPECT_EQ(poll_.runningPeriod, 2886u);
  // Once the distant one comes within a second, the fast pace is back.
  PollAt(2500);
  EXPECT_EQ(poll_.runningPeriod, 16u);
  PollAt(3000);
  EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

TEST_F(TimerManagerTest, RefusedPollTimerIsTriedAgainByTheNextTimer) {
  std::vector<int> log;
  poll_.refuse = true;
  Add(owner_, log, 1, 10, 1);
  EXPECT_EQ(poll_.runningId, 0u);
  poll_.refuse = false;
  Add(owner_, log, 2, 10, 1);
  EXPECT_EQ(poll_.runningPeriod, 16u);
  PollAt(10);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimerManagerTest, CallbacksMayAddTimersAndDestroyTheirOwner) {
  std::vector<int> log;
  auto owner = std::make_unique<base::SupportWeakCallback>();
  manager_.AddTimer(
      owner->GetWeakFlag(),
      [&] {
        log.push_back(1);
        Add(owner_, log, 2, 0, -1);  // a zero delay comes due at the next poll, not this one
        owner.reset();               // ends its own repetition
      },
      10, -1);
  PollAt(10);
  EXPECT_EQ(log, (std::vector<int>{1}));
  PollAt(11);
  PollAt(12);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 2}));
}

// The process's manager on a real UI thread: the multimedia timer's polls reach the message
// window there and the timers run on that thread.
TEST(TimerManagerLiveTest, TimersRunOnTheUiThread) {
  UiTestThread ui;
  base::SupportWeakCallback owner;
  std::promise<void> done;
  std::future<void> finished = done.get_future();
  std::vector<uint32_t> threads;
  ui.RunOn([&] {
    ui::TimerManager::GetInstance().AddTimer(
        owner.GetWeakFlag(),
        [&] {
          threads.push_back(base::Thread::CurrentThreadId());
          if (threads.size() == 3) done.set_value();
        },
        1, 3);
  });
  ASSERT_TRUE(Arrives(finished));
  ui.RunOn([] {});
  EXPECT_EQ(threads, (std::vector<uint32_t>(3, ui.id())));
}

}  // namespace
