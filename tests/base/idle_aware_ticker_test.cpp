#include "base/idle_aware_ticker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "base/framework_thread.h"
#include "base/thread_registry.h"

namespace {

using base::IdleAwareTicker;
using base::ThreadRegistry;
using base::TimeDelta;

constexpr int kTickerThread = 31;

// A thread whose loop runs a ticker that reports `idle` after every run.
class TickerThread : public base::FrameworkThread {
 public:
  explicit TickerThread(int64_t idle) : base::FrameworkThread("TickerThread"), idle(idle) {}
  ~TickerThread() override { Stop(); }

  std::atomic<int64_t> idle;
  std::atomic<int> ticks{0};

 protected:
  void Init() override {
    ThreadRegistry::Instance().RegisterThread(kTickerThread);
    ticker = std::make_unique<IdleAwareTicker>(
        TimeDelta::FromMilliseconds(2), TimeDelta::FromSeconds(600), [this] { ++ticks; },
        [this] { return idle.load(); });
    ticker->Start();
  }
  void Cleanup() override {
    ticker.reset();
    ThreadRegistry::Instance().UnregisterThread();
  }

 private:
  std::unique_ptr<IdleAwareTicker> ticker;
};

bool WaitFor(const std::atomic<int>& ticks, int atLeast) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ticks.load() < atLeast) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

// With work on every run the ticker keeps its period.
TEST(IdleAwareTickerTest, KeepsItsPeriodWhileThereIsWork) {
  TickerThread thread(0);
  ASSERT_TRUE(thread.Start());
  EXPECT_TRUE(WaitFor(thread.ticks, 20));
}

// With nothing due the ticker runs no more until a task is posted to its thread; then it runs
// again soon, and sleeps again afterwards. A far due time is a sleep as well.
TEST(IdleAwareTickerTest, SleepsUntilWorkIsPostedOrDue) {
  for (const int64_t idle : {int64_t{-1}, int64_t{3600000}}) {
    SCOPED_TRACE(idle);
    TickerThread thread(idle);
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(WaitFor(thread.ticks, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(thread.ticks.load(), 1);
    ASSERT_TRUE(ThreadRegistry::Instance().PostTask(kTickerThread, [] {}));
    EXPECT_TRUE(WaitFor(thread.ticks, 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(thread.ticks.load(), 2);
    thread.Stop();
  }
}

// A due time reported after a run is kept: the next run comes then, without other work.
TEST(IdleAwareTickerTest, RunsAgainAtTheReportedDueTime) {
  TickerThread thread(50);
  ASSERT_TRUE(thread.Start());
  EXPECT_TRUE(WaitFor(thread.ticks, 3));
}
