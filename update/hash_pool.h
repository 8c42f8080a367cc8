// A few threads that compute file digests, so that no digest holds up the thread that drives
// the transfers or the state that waits for a whole folder's digests.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class HashPool {
 public:
  // The process-wide pool: one thread per core, at least 2 and at most 8.
  static HashPool& Shared();

  explicit HashPool(int threadCount);
  // Drops the jobs that have not started and waits for the running ones.
  ~HashPool();
  HashPool(const HashPool&) = delete;
  HashPool& operator=(const HashPool&) = delete;

  // Any thread. Jobs start in the order they were submitted.
  void Submit(std::function<void()> job);
  int ThreadCount() const { return static_cast<int>(threads.size()); }

 private:
  void RunJobs();

  std::mutex lock;
  std::condition_variable jobReady;        // signalled under lock
  std::deque<std::function<void()>> jobs;  // guarded by lock
  bool stopping = false;                   // guarded by lock
  std::vector<std::thread> threads;
};
