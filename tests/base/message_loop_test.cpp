/*
 * Exercises MessageLoop and its proxy: task order, delays, quitting, nested runs, observers and
 * the fate of tasks when the loop is destroyed. Many tests build the loop on the test thread, post
 * tasks and call Run, which returns after a task has called Quit. Tests that need a loop on
 * another thread use LoopThread and reach it through the proxy. Closures write into locals of the
 * test, which must therefore outlive the run.
 */
#include "base/message_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/default_message_pump.h"
#include "base/message_loop_proxy.h"
#include "base/support_weak_callback.h"

namespace {

using base::MessageLoop;
using base::TimeDelta;

// Runs a default loop on a thread of its own; the proxy is the only way in from outside.
class LoopThread {
 public:
  // Returns only once the loop exists and its proxy is published, so callers never see a null
  // proxy_. The predicate also covers a thread that notified before the wait began.
  LoopThread() {
    thread_ = std::thread([this] {
      MessageLoop loop;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        proxy_ = loop.proxy();
      }
      ready_.notify_all();
      loop.Run();
    });
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [this] { return proxy_ != nullptr; });
  }
  // Joins without asking the loop to quit, so QuitAndJoin has to come first or this blocks for as
  // long as the loop runs.
  ~LoopThread() { Join(); }

  base::MessageLoopProxy& proxy() { return *proxy_; }
  std::shared_ptr<base::MessageLoopProxy> shared_proxy() { return proxy_; }

  void QuitAndJoin() {
    // CurrentLoop is looked up inside the closure because it depends on the thread that runs it.
    // Queued last, the quit comes after the tasks posted before it.
    proxy_->PostTask([] { MessageLoop::CurrentLoop()->Quit(); });
    Join();
  }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::shared_ptr<base::MessageLoopProxy> proxy_;  // guarded by mutex_ until ready
  std::thread thread_;
};

// Notes when the closure holding it is destroyed.
struct DestructionProbe {
  // Callers hold the probe in a shared_ptr, because closures may be copied and the flag should be
  // set only when the last copy goes.
  explicit DestructionProbe(std::shared_ptr<bool> flag) : destroyed(std::move(flag)) {}
  ~DestructionProbe() { *destroyed = true; }
  std::shared_ptr<bool> destroyed;
};

TEST(MessageLoopTest, TasksFromAnotherThreadRunInPostingOrder) {
  std::vector<int> order;  // loop thread only until joined
  LoopThread thread;
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(thread.proxy().PostTask([&order, i] { order.push_back(i); }));
  }
  thread.QuitAndJoin();
  ASSERT_EQ(order.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(order[i], i);
}

TEST(MessageLoopTest, DelayedTasksRunByRunTimeThenByEntryOrder) {
  MessageLoop loop;
  std::string order;
  base::TickTime base_time = base::TickTime::Now();
  auto enqueue = [&](char name, int64_t ms) {
    base::QueuedTask task;
    // All four share base_time, so a and c tie exactly at 5 ms and b and d at 1 ms, and entry
    // order decides. That gives b, d, a, c, with the undelayed 0 ahead of them.
    task.run_time = base_time + TimeDelta::FromMilliseconds(ms);
    task.closure = [&order, name] { order.push_back(name); };
    loop.EnqueueIncomingTask(std::move(task));
  };
  enqueue('a', 5);
  enqueue('b', 1);
  enqueue('c', 5);
  enqueue('d', 1);
  loop.PostDelayedTask([&] { loop.Quit(); }, TimeDelta::FromMilliseconds(8));
  loop.PostTask([&order] { order.push_back('0'); });
  loop.Run();
  EXPECT_EQ(order, "0bdac");
}

TEST(MessageLoopTest, ZeroDelayThroughTheProxyIsAPlainPost) {
  MessageLoop loop;
  std::string order;
  auto note = [&order](char c) { return [&order, c] { order.push_back(c); }; };
  auto proxy = loop.proxy();
  // Through the proxy a zero delay keeps its place in the queue ...
  proxy->PostTask(note('a'));
  proxy->PostDelayedTask(note('b'), TimeDelta());
  proxy->PostTask(note('c'));
  // ... while the loop's own member sends it through the delayed queue.
  loop.PostDelayedTask(note('x'), TimeDelta());
  loop.PostTask(note('y'));
  loop.PostTask([&] { loop.Quit(); });
  loop.Run();
  // x was posted before y but runs after it, and it still runs despite the quit because it is
  // already due.
  EXPECT_EQ(order, "abcyx");
}

TEST(MessageLoopTest, AfterQuitDueTasksRunAndLaterOnesAreDestroyedUnrun) {
  auto loop = std::make_unique<MessageLoop>();
  std::vector<std::string> ran;
  auto destroyed = std::make_shared<bool>(false);
  loop->PostTask([&] {
    loop->Quit();
    loop->PostTask([&ran] { ran.push_back("due"); });
    auto probe = std::make_shared<DestructionProbe>(destroyed);
    loop->PostDelayedTask([&ran, probe] { ran.push_back("later"); }, TimeDelta::FromSeconds(3600));
    ran.push_back("quit");
  });
  loop->Run();
  EXPECT_EQ(ran, (std::vector<std::string>{"quit", "due"}));
  // The later task is still queued after Run, an hour from due; its closure and the probe in it go
  // only with the loop.
  EXPECT_FALSE(*destroyed);
  loop.reset();
  EXPECT_TRUE(*destroyed);
  EXPECT_EQ(ran.size(), 2u);
}

TEST(MessageLoopTest, ARunningTaskSeesNoOtherTaskRun) {
  MessageLoop loop;
  bool other_ran = false;
  bool pending_reported = true;
  bool delayed_reported = true;
  loop.PostTask([&] {
    loop.PostTask([&] { other_ran = true; });
    base::TickTime next;
    // Both calls return false and run nothing while a task is executing, although each queue has a
    // task due. The flags start as true, so false can only come from these calls.
    pending_reported = loop.RunPendingTasks();
    delayed_reported = loop.RunDueDelayedTasks(next);
    EXPECT_FALSE(other_ran);
    loop.Quit();
  });
  loop.PostDelayedTask([] {}, TimeDelta());
  loop.Run();
  EXPECT_FALSE(pending_reported);
  EXPECT_FALSE(delayed_reported);
  EXPECT_TRUE(other_ran);  // still due after quit, so it ran before the loop returned
}

// A loop that starts one nested run from its first idle point, outside any task, the way a
// modal loop started from a message handler nests.
class NestingLoop : public MessageLoop {
 public:
  NestingLoop() : MessageLoop(kDefaultLoop, std::make_shared<base::DefaultMessagePump>()) {}
  std::function<void()> on_first_idle;

  bool RunIdleTasks() override {
    if (auto nest = std::move(on_first_idle)) {
      // Cleared before nest runs: the nested Run reaches RunIdleTasks again and would nest once
      // more, and a moved-from std::function is not guaranteed to be empty.
      on_first_idle = nullptr;
      nest();
    }
    return MessageLoop::RunIdleTasks();
  }
};

TEST(MessageLoopTest, OuterLoopTasksWaitUntilTheOutermostRunIsIdle) {
  NestingLoop loop;
  std::vector<std::string> order;
  auto note = [&order](const char* what) { return [&order, what] { order.push_back(what); }; };
  loop.on_first_idle = [&] {
    order.push_back("nested run");
    loop.PostOuterLoopTask(note("outer"));
    loop.PostOuterLoopDelayedTask(note("outer delayed"), TimeDelta());
    loop.PostTask(note("nestable"));
    loop.PostDelayedTask(note("nestable delayed"), TimeDelta());
    loop.PostDelayedTask(
        [&] {
          EXPECT_EQ(loop.current_run_state()->depth, 2);
          order.push_back("quit nested");
          // Ends only the inner run; the outer one needs the Quit posted after the nested Run
          // returns.
          loop.Quit();
        },
        TimeDelta::FromMilliseconds(1));
    loop.Run();
    order.push_back("nested returned");
    loop.PostTask([&] { loop.Quit(); });
  };
  loop.Run();
  // Both outer tasks were posted first, yet they wait until the nested run is over, while the
  // nestable ones run at depth 2.
  EXPECT_EQ(order,
            (std::vector<std::string>{"nested run", "nestable", "nestable delayed", "quit nested",
                                      "nested returned", "outer", "outer delayed"}));
  EXPECT_EQ(loop.current_run_state(), nullptr);
}

TEST(MessageLoopTest, ObserversSeeEveryTask) {
  struct CountingObserver : MessageLoop::TaskObserver, MessageLoop::DestructionObserver {
    int before = 0, after = 0, destroying = 0;
    void BeforeTask() override { ++before; }
    void AfterTask() override { ++after; }
    void OnLoopDestroying() override { ++destroying; }
  } observer;
  {
    MessageLoop loop;
    loop.AddTaskObserver(&observer);
    loop.AddDestructionObserver(&observer);
    loop.PostTask([] {});
    loop.PostTask(base::TaskClosure());  // an empty closure is skipped without error
    loop.PostTask([&] {
      loop.RemoveTaskObserver(&observer);  // removal during notification is safe
      loop.Quit();
    });
    loop.Run();
    // The empty closure is reported like the others, so three tasks give three BeforeTask calls.
    // The third removes the observer while it runs, so its AfterTask is not seen.
    EXPECT_EQ(observer.before, 3);
    EXPECT_EQ(observer.after, 2);
  }
  EXPECT_EQ(observer.destroying, 1);
}

TEST(MessageLoopTest, DestructionDestroysPendingTasksAndThoseTheirDestructionPosts) {
  auto loop = std::make_unique<MessageLoop>();
  auto first = std::make_shared<bool>(false);
  auto second = std::make_shared<bool>(false);
  bool ran = false;
  struct PostsOnDestruction {
    // A raw pointer, because unique_ptr::reset clears loop before it deletes the object, and the
    // destructor below posts during that deletion.
    MessageLoop* loop;
    std::shared_ptr<bool> second;
    bool* ran;
    ~PostsOnDestruction() {
      auto probe = std::make_shared<DestructionProbe>(second);
      // Copied out of the member because the closure outlives this object.
      bool* flag = ran;
      loop->PostDelayedTask([probe, flag] { *flag = true; }, TimeDelta::FromSeconds(60));
    }
  };
  auto poster = std::make_shared<PostsOnDestruction>(PostsOnDestruction{loop.get(), second, &ran});
  auto probe = std::make_shared<DestructionProbe>(first);
  loop->PostTask([poster, probe, &ran] { ran = true; });
  // With the local references dropped, the queued closure is the only owner, so both objects die
  // when the loop destroys its tasks. The task posted at that moment must be destroyed too.
  poster.reset();
  probe.reset();
  loop.reset();
  EXPECT_TRUE(*first);
  EXPECT_TRUE(*second);
  EXPECT_FALSE(ran);
}

TEST(MessageLoopTest, ProxyRefusesOnceTheLoopIsGone) {
  std::shared_ptr<base::MessageLoopProxy> proxy;
  {
    LoopThread thread;
    proxy = thread.shared_proxy();
    EXPECT_FALSE(proxy->RunsOnCurrentThread());
    bool on_loop_thread = false;
    proxy->PostTask(
        [&] { on_loop_thread = MessageLoop::CurrentLoop()->proxy()->RunsOnCurrentThread(); });
    thread.QuitAndJoin();
    EXPECT_TRUE(on_loop_thread);
  }
  auto destroyed = std::make_shared<bool>(false);
  auto probe = std::make_shared<DestructionProbe>(destroyed);
  EXPECT_FALSE(proxy->PostTask([probe] {}));
  EXPECT_FALSE(proxy->PostDelayedTask([probe] {}, TimeDelta::FromMilliseconds(1)));
  EXPECT_FALSE(proxy->PostOuterLoopTask([probe] {}));
  EXPECT_FALSE(proxy->PostOuterLoopDelayedTask([probe] {}, TimeDelta()));
  EXPECT_FALSE(proxy->RunsOnCurrentThread());
  // The copies captured above went with the refused closures; one that was kept would hold the
  // probe alive and leave the flag false.
  probe.reset();
  EXPECT_TRUE(*destroyed);  // nothing kept the refused tasks
}

TEST(MessageLoopTest, WeakTaskWhoseOwnerDiedBeforeItRanDoesNothing) {
  struct Target : base::SupportWeakCallback {};
  auto target = std::make_unique<Target>();
  int calls = 0;
  MessageLoop loop;
  loop.PostTask([&] { target.reset(); });
  // Made while target is alive but run after the first task has destroyed it. The callback after
  // this one is bound to an empty weak_ptr, which can never be locked, so its FAIL is not reached.
  loop.PostTask(target->MakeWeakCallback([&calls] { ++calls; }));
  loop.PostTask(base::TaskClosure(
      base::WeakCallback<base::TaskClosure>(std::weak_ptr<base::WeakFlag>(), [] { FAIL(); })));
  loop.PostTask([&] { loop.Quit(); });
  loop.PostTask([] {});
  loop.Run();
  EXPECT_EQ(target, nullptr);
  EXPECT_EQ(calls, 0);
}

TEST(MessageLoopTest, CurrentLoopIsPerThread) {
  EXPECT_EQ(MessageLoop::CurrentLoop(), nullptr);
  {
    MessageLoop loop;
    EXPECT_EQ(MessageLoop::CurrentLoop(), &loop);
    // Starts as non-null, so the null expected below must have been written by the other thread.
    MessageLoop* seen_elsewhere = &loop;
    std::thread([&] { seen_elsewhere = MessageLoop::CurrentLoop(); }).join();
    EXPECT_EQ(seen_elsewhere, nullptr);
  }
  EXPECT_EQ(MessageLoop::CurrentLoop(), nullptr);
}

}  // namespace
