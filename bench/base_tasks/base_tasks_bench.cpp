// Measures the message loop: how many tasks per second one thread can hand to another, and
// how late a delayed task wakes its idle loop.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "base/framework_thread.h"
#include "base/message_loop_proxy.h"

namespace {

using Clock = std::chrono::steady_clock;

// A worker thread with a default loop, as the launcher's worker runs.
class LoopThread {
 public:
  LoopThread() : thread_("BenchWorker") {
    thread_.Start();
    proxy_ = thread_.message_loop_proxy();
  }
  base::MessageLoopProxy& proxy() { return *proxy_; }

 private:
  base::FrameworkThread thread_;
  std::shared_ptr<base::MessageLoopProxy> proxy_;
};

void WaitFor(std::atomic<bool>& flag) {
  while (!flag.load(std::memory_order_acquire)) std::this_thread::yield();
}

void MeasureThroughput(int tasks) {
  LoopThread loop;
  std::atomic<bool> done{false};
  int64_t counter = 0;  // loop thread only
  auto start = Clock::now();
  for (int i = 0; i < tasks; ++i) {
    loop.proxy().PostTask([&counter, &done, tasks] {
      if (++counter == tasks) done.store(true, std::memory_order_release);
    });
  }
  auto posted = Clock::now();
  WaitFor(done);
  auto finished = Clock::now();
  double seconds = std::chrono::duration<double>(finished - start).count();
  double post_seconds = std::chrono::duration<double>(posted - start).count();
  std::printf("posted-task throughput: %d tasks in %.3f s = %.0f tasks/s (posting took %.3f s)\n",
              tasks, seconds, tasks / seconds, post_seconds);
}

void MeasureWakeUpLatency(int delay_ms, int samples) {
  LoopThread loop;
  std::vector<double> lateness_us;
  lateness_us.reserve(samples);
  for (int i = 0; i < samples; ++i) {
    std::atomic<bool> ran{false};
    Clock::time_point ran_at;
    auto due = Clock::now() + std::chrono::milliseconds(delay_ms);
    loop.proxy().PostDelayedTask(
        [&] {
          ran_at = Clock::now();
          ran.store(true, std::memory_order_release);
        },
        base::TimeDelta::FromMilliseconds(delay_ms));
    WaitFor(ran);
    lateness_us.push_back(std::chrono::duration<double, std::micro>(ran_at - due).count());
  }
  std::sort(lateness_us.begin(), lateness_us.end());
  auto at = [&](double fraction) {
    return lateness_us[std::min(lateness_us.size() - 1,
                                static_cast<size_t>(fraction * lateness_us.size()))];
  };
  std::printf(
      "delayed-task wake-up, delay %2d ms, %d samples: lateness median %.0f us, p99 %.0f us, "
      "max %.0f us\n",
      delay_ms, samples, at(0.5), at(0.99), lateness_us.back());
}

}  // namespace

int main() {
  MeasureThroughput(1000000);
  for (int delay_ms : {1, 5, 20}) MeasureWakeUpLatency(delay_ms, delay_ms == 20 ? 50 : 200);
  return 0;
}
