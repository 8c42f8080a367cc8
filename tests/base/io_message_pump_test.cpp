/*
 * Runs an IOMessageLoop with a WinIOMessagePump and checks that posted completions and posted
 * tasks are both served by one Run. A second thread queues work while the test thread runs the
 * loop, so handlers and tasks execute on the test thread. Results are read after Run has returned
 * and the poster is joined.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/io_message_loop.h"
#include "base/message_loop_proxy.h"
#include "base/win_io_message_pump.h"

namespace {

using base::WinIOMessagePump;

struct RecordingHandler : WinIOMessagePump::CompletionHandler {
  struct Seen {
    WinIOMessagePump::CompletionContext* context;
    uint32_t bytes;
    uint32_t error;
  };
  std::vector<Seen> seen;  // loop thread only
  std::function<void()> after_each;
  void OnCompletion(WinIOMessagePump::CompletionContext* context, uint32_t bytes,
                    uint32_t error) override {
    seen.push_back({context, bytes, error});
    if (after_each) after_each();
  }
};

TEST(IOMessagePumpTest, CompletionsReachTheirHandlersBetweenTasks) {
  base::IOMessageLoop loop;
  auto* pump = static_cast<WinIOMessagePump*>(loop.pump());
  RecordingHandler handler;
  struct Observer : WinIOMessagePump::IOObserver {
    int before = 0, after = 0;
    void BeforeCompletion() override { ++before; }
    void AfterCompletion() override { ++after; }
  } observer;
  pump->AddIOObserver(&observer);
  // Lives on the stack and is posted twice, so the pump must not delete a context whose handler is
  // still set.
  WinIOMessagePump::CompletionContext live{&handler};
  // A context whose handler is gone is deleted by the pump (the sanitizer build sees a leak
  // otherwise).
  auto* orphan = new WinIOMessagePump::CompletionContext{nullptr};
  std::thread poster([&] {
    pump->PostCompletion(&handler, orphan, 7, 0);
    pump->PostCompletion(&handler, &live, 512, 0);
    pump->PostCompletion(&handler, &live, 0, 995);
  });
  // Set while the poster may already be queueing; completions are handled inside Run, on this
  // thread, so the callback is in place before the first one.
  handler.after_each = [&] {
    if (handler.seen.size() == 2) loop.Quit();
  };
  bool task_ran = false;
  loop.PostTask([&] { task_ran = true; });
  loop.Run();
  poster.join();
  EXPECT_TRUE(task_ran);
  ASSERT_EQ(handler.seen.size(), 2u);
  EXPECT_EQ(handler.seen[0].context, &live);
  EXPECT_EQ(handler.seen[0].bytes, 512u);
  EXPECT_EQ(handler.seen[1].error, 995u);
  // Three completions were posted, but the orphan reaches neither handler nor observer, which
  // leaves two.
  EXPECT_EQ(observer.before, 2);
  EXPECT_EQ(observer.after, 2);
}

TEST(IOMessagePumpTest, WakesForTasksPostedFromAnotherThreadAndRunsDelayedOnes) {
  base::IOMessageLoop loop;
  auto proxy = loop.proxy();
  std::vector<int> order;
  std::thread poster([&] {
    for (int i = 0; i < 50; ++i) proxy->PostTask([&order, i] { order.push_back(i); });
    // Posted last, so the quit follows the fifty pushes.
    proxy->PostDelayedTask([&] { loop.Quit(); }, base::TimeDelta::FromMilliseconds(5));
  });
  loop.Run();
  poster.join();
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

}  // namespace
