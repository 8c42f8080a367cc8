#include "base/framework_thread.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "base/io_message_loop.h"
#include "base/loop_provider.h"
#include "base/message_loop.h"
#include "base/message_loop_proxy.h"
#include "base/thread_registry.h"

namespace {

using base::FrameworkThread;
using base::MessageLoop;
using base::ThreadRegistry;
using base::TimeDelta;

// A worker that registers under an id from Init and unregisters in Cleanup, as the launcher's
// threads do, and notes what its hooks saw.
class Worker : public FrameworkThread {
 public:
  explicit Worker(int id) : FrameworkThread("Worker"), id_(id) {}
  ~Worker() override { Stop(); }

  int id_;
  bool registered = false;   // written by Init, read after Start returned
  uint32_t init_thread = 0;  // same
  bool cleanup_ran = false;  // written by Cleanup, read after Stop returned
  bool loop_alive_in_cleanup = false;

 protected:
  void Init() override {
    registered = ThreadRegistry::Instance().RegisterThread(id_);
    init_thread = CurrentThreadId();
  }
  void Cleanup() override {
    loop_alive_in_cleanup = MessageLoop::CurrentLoop() != nullptr;
    ThreadRegistry::Instance().UnregisterThread();
    cleanup_ran = true;
  }
};

// A latch for the test thread to wait on what a worker does.
class Latch {
 public:
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;  // guarded by mutex_
};

struct DestructionProbe {
  explicit DestructionProbe(Latch* latch) : destroyed(latch) {}
  ~DestructionProbe() { destroyed->Open(); }
  Latch* destroyed;
};

TEST(FrameworkThreadTest, StartRunsInitFirstAndStopRunsCleanup) {
  Worker worker(base::kThreadWorker);
  EXPECT_FALSE(worker.running());
  worker.Stop();  // never started: nothing happens
  ASSERT_TRUE(worker.Start());
  EXPECT_TRUE(worker.running());
  EXPECT_TRUE(worker.registered);
  EXPECT_NE(worker.init_thread, base::Thread::CurrentThreadId());
  EXPECT_EQ(worker.thread_id(), worker.init_thread);

  uint32_t task_thread = 0;
  Latch ran;
  ASSERT_TRUE(ThreadRegistry::Instance().PostTask(base::kThreadWorker, [&] {
    task_thread = base::Thread::CurrentThreadId();
    ran.Open();
  }));
  ASSERT_TRUE(ran.Wait());
  EXPECT_EQ(task_thread, worker.init_thread);

  worker.Stop();
  EXPECT_FALSE(worker.running());
  EXPECT_TRUE(worker.cleanup_ran);
  EXPECT_TRUE(worker.loop_alive_in_cleanup);
  EXPECT_EQ(worker.thread_id(), 0u);
  worker.Stop();                 // a second Stop posts nothing and returns at once
  EXPECT_FALSE(worker.Start());  // a stopped thread is not restarted
}

TEST(FrameworkThreadTest, TasksForAStoppedThreadAreDestroyedUnrun) {
  Latch pending_destroyed, late_destroyed;
  bool ran = false;
  std::shared_ptr<base::MessageLoopProxy> proxy;
  {
    Worker worker(base::kThreadWorker);
    ASSERT_TRUE(worker.Start());
    proxy = ThreadRegistry::Instance().GetMessageLoopProxy(base::kThreadWorker);
    ASSERT_NE(proxy, nullptr);
    auto probe = std::make_shared<DestructionProbe>(&pending_destroyed);
    proxy->PostDelayedTask([probe, &ran] { ran = true; }, TimeDelta::FromSeconds(3600));
    probe.reset();
    worker.Stop();
  }
  EXPECT_TRUE(pending_destroyed.Wait());
  EXPECT_FALSE(ThreadRegistry::Instance().PostTask(base::kThreadWorker, [&ran] { ran = true; }));
  EXPECT_EQ(ThreadRegistry::Instance().GetMessageLoopProxy(base::kThreadWorker), nullptr);
  auto probe = std::make_shared<DestructionProbe>(&late_destroyed);
  EXPECT_FALSE(proxy->PostTask([probe, &ran] { ran = true; }));
  probe.reset();
  EXPECT_TRUE(late_destroyed.Wait());
  EXPECT_FALSE(ran);
}

TEST(FrameworkThreadTest, StopLetsDueTasksFinish) {
  std::vector<int> order;  // worker thread only until Stop returned
  {
    Worker worker(5);
    ASSERT_TRUE(worker.Start());
    for (int i = 0; i < 100; ++i) {
      ThreadRegistry::Instance().PostTask(5, [&order, i] { order.push_back(i); });
    }
    worker.Stop();
  }
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

TEST(ThreadRegistryTest, RegistrationRules) {
  ThreadRegistry& registry = ThreadRegistry::Instance();
  EXPECT_FALSE(registry.RegisterThread(3));  // the test thread is no framework thread
  EXPECT_FALSE(registry.UnregisterThread());
  EXPECT_EQ(ThreadRegistry::CurrentRegisteredId(), -1);

  Worker first(3), second(3), negative(-1);
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(second.Start());
  ASSERT_TRUE(negative.Start());
  EXPECT_TRUE(first.registered);
  EXPECT_FALSE(second.registered);    // the id is taken
  EXPECT_FALSE(negative.registered);  // ids below 0 are never registered

  // The first registration is intact: posts by id reach the first thread.
  uint32_t reached = 0;
  Latch ran;
  ASSERT_TRUE(registry.PostTask(3, [&] {
    reached = base::Thread::CurrentThreadId();
    ran.Open();
  }));
  ASSERT_TRUE(ran.Wait());
  EXPECT_EQ(reached, first.init_thread);

  // Registering the same thread again only counts up; it takes two unregistrations.
  std::vector<bool> results;
  Latch checked;
  registry.PostTask(3, [&] {
    results.push_back(registry.RegisterThread(3));
    results.push_back(ThreadRegistry::CurrentRegisteredId() == 3);
    results.push_back(registry.UnregisterThread());
    results.push_back(registry.GetMessageLoopProxy(3) != nullptr);
    results.push_back(registry.UnregisterThread());
    results.push_back(registry.GetMessageLoopProxy(3) == nullptr);
    results.push_back(ThreadRegistry::CurrentRegisteredId() == -1);
    results.push_back(!registry.UnregisterThread());
    checked.Open();
  });
  ASSERT_TRUE(checked.Wait());
  EXPECT_EQ(results, std::vector<bool>(8, true));
  EXPECT_FALSE(registry.PostTask(3, [] {}));
  EXPECT_FALSE(registry.PostDelayedTask(
      3, [] {}, TimeDelta::FromMilliseconds(1)));
}

// Something that owns repeated work and can be destroyed while it repeats.
class Ticker : public base::SupportWeakCallback {};

TEST(ThreadRegistryTest, RepeatedTaskRunsCountTimes) {
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    Worker worker(base::kThreadWorker);
    ASSERT_TRUE(worker.Start());
    int runs = 0;  // worker thread only until the task is destroyed
    Latch finished;
    Latch done_waiting;
    auto probe = std::make_shared<DestructionProbe>(&finished);
    // The ticker lives on the worker thread, like the owners of repeated work do.
    std::unique_ptr<Ticker> ticker;
    ThreadRegistry::Instance().PostTask(base::kThreadWorker, [&] {
      ticker = std::make_unique<Ticker>();
      ThreadRegistry::Instance().PostRepeatedTask(
          base::kThreadWorker, ticker->MakeWeakCallback([&runs, probe] { ++runs; }),
          TimeDelta::FromMilliseconds(1), count);
      done_waiting.Open();
    });
    ASSERT_TRUE(done_waiting.Wait());
    probe.reset();
    ASSERT_TRUE(finished.Wait());  // the last copy of the task is gone: nothing is re-posted
    worker.Stop();
    EXPECT_EQ(runs, count);
  }
}

TEST(ThreadRegistryTest, EndlessRepeatedTaskStopsWithItsOwner) {
  Worker worker(base::kThreadWorker);
  ASSERT_TRUE(worker.Start());
  int runs = 0;
  Latch finished;
  Latch posted;
  auto probe = std::make_shared<DestructionProbe>(&finished);
  std::unique_ptr<Ticker> ticker;
  ThreadRegistry::Instance().PostTask(base::kThreadWorker, [&] {
    ticker = std::make_unique<Ticker>();
    ThreadRegistry::Instance().PostRepeatedTask(
        base::kThreadWorker, ticker->MakeWeakCallback([&runs, &ticker, probe] {
          if (++runs == 5) ticker.reset();  // the owner goes away during its own run
        }),
        TimeDelta::FromMilliseconds(1), -1);
    posted.Open();
  });
  ASSERT_TRUE(posted.Wait());
  probe.reset();
  ASSERT_TRUE(finished.Wait());
  worker.Stop();
  EXPECT_EQ(runs, 5);
}

TEST(ThreadRegistryTest, RepeatedTaskWithoutRunsOrThreadPostsNothing) {
  Latch destroyed;
  bool ran = false;
  auto probe = std::make_shared<DestructionProbe>(&destroyed);
  Ticker ticker;
  // No thread under id 9; and counts of 0 or below -1 ask for no run at all.
  ThreadRegistry::Instance().PostRepeatedTask(
      9, ticker.MakeWeakCallback([probe, &ran] { ran = true; }), TimeDelta(), 1);
  Worker worker(base::kThreadWorker);
  ASSERT_TRUE(worker.Start());
  for (int count : {0, -2}) {
    ThreadRegistry::Instance().PostRepeatedTask(
        base::kThreadWorker, ticker.MakeWeakCallback([probe, &ran] { ran = true; }), TimeDelta(),
        count);
  }
  probe.reset();
  EXPECT_TRUE(destroyed.Wait());
  worker.Stop();
  EXPECT_FALSE(ran);
}

// Runs on the calling thread with a loop of the given kind; Init posts the quit.
class CallingThreadRunner : public FrameworkThread {
 public:
  CallingThreadRunner() : FrameworkThread("Runner") {}
  ~CallingThreadRunner() override { Stop(); }
  int loop_type_seen = -1;
  bool task_ran = false;

 protected:
  void Init() override {
    loop_type_seen = MessageLoop::CurrentLoop()->type();
    MessageLoop::CurrentLoop()->PostTask([this] {
      task_ran = true;
      MessageLoop::CurrentLoop()->Quit();
    });
  }
};

class CustomLoopProvider : public base::LoopProvider {
 public:
  std::unique_ptr<MessageLoop> CreateMessageLoop() override {
    return std::make_unique<base::IOMessageLoop>();
  }
};

TEST(FrameworkThreadTest, RunsOnTheCallingThreadWithTheLoopAsked) {
  struct Case {
    int loop_type;
    int expected_loop;
  };
  for (Case c : {Case{FrameworkThread::kDefaultLoop, MessageLoop::kDefaultLoop},
                 Case{FrameworkThread::kIOLoop, MessageLoop::kIOLoop},
                 Case{FrameworkThread::kCustomLoop, MessageLoop::kIOLoop}}) {
    SCOPED_TRACE(c.loop_type);
    CallingThreadRunner runner;
    runner.SetLoopProvider(std::make_shared<CustomLoopProvider>());
    runner.RunOnCallingThread(c.loop_type, nullptr);
    EXPECT_EQ(runner.loop_type_seen, c.expected_loop);
    EXPECT_TRUE(runner.task_ran);
    EXPECT_EQ(MessageLoop::CurrentLoop(), nullptr);
    EXPECT_EQ(ThreadRegistry::CurrentRecord(), nullptr);
    runner.Stop();
    EXPECT_FALSE(runner.running());
  }
}

// Reads the niceness its own thread runs with.
class NicenessProbe : public base::Thread {
 public:
  ~NicenessProbe() override { Join(); }
  int niceness = 100;

 protected:
  void Run() override {
    errno = 0;
    niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  }
};

TEST(ThreadTest, PriorityMapsToTheMatchingNiceness) {
  int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  struct Case {
    int priority;
    int expected;
  };
  // Lowering the priority is always allowed; 0 keeps what the creator has.
  for (Case c :
       {Case{base::Thread::kPriorityDefault, own}, Case{base::Thread::kPriorityBelowNormal, 5},
        Case{base::Thread::kPriorityLowest, 10}, Case{7, 5}}) {
    SCOPED_TRACE(c.priority);
    if (c.expected < own) continue;  // would be a raise, which only some users may do
    NicenessProbe probe;
    probe.set_priority(c.priority);
    ASSERT_TRUE(probe.Create());
    probe.Join();
    EXPECT_EQ(probe.niceness, c.expected);
  }
}

}  // namespace
