/*
 * Runs jobs from one shared queue on a fixed set of threads. A job runs with the lock released, so
 * jobs overlap and may finish in another order than they started.
 */
#include "update/hash_pool.h"

#include <algorithm>

HashPool& HashPool::Shared() {
  // hardware_concurrency may report 0 for an unknown count; the clamp makes that 2, and makes 16
  // cores 8.
  static HashPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8));
  return pool;
}

HashPool::HashPool(int threadCount) {
  for (int i = 0; i < std::max(threadCount, 1); ++i) threads.emplace_back([this] { RunJobs(); });
}

HashPool::~HashPool() {
  {
    std::lock_guard<std::mutex> guard(lock);
    stopping = true;
    jobs.clear();
  }
  jobReady.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void HashPool::Submit(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> guard(lock);
    if (stopping) return;
    jobs.push_back(std::move(job));
  }
  jobReady.notify_one();
}

void HashPool::RunJobs() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> guard(lock);
      jobReady.wait(guard, [this] { return stopping || !jobs.empty(); });
      if (stopping) return;
      job = std::move(jobs.front());
      jobs.pop_front();
    }
    job();
  }
}
