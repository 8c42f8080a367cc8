// An operating-system thread whose body is Run.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace base {

class Thread {
 public:
  // Values of the priority field; 0 or less leaves the default.
  enum Priority {
    kPriorityDefault = 0,
    kPriorityLowest = 1,
    kPriorityBelowNormal = 2,
    kPriorityHighest = 3,
    kPriorityTimeCritical = 4
  };

  Thread() = default;
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  // Waits for the thread. A derived class whose Run uses its own members must call Join in
  // its destructor, since those members are gone by the time this one runs.
  virtual ~Thread();

  // Starts the thread; true when it runs. The priority is applied on the new thread before
  // Run; a priority the system refuses is ignored and logged once per process.
  bool Create();

  // Waits without time limit for a started thread to end. A thread cannot wait for itself;
  // called on the thread itself, it lets the thread run on detached.
  void Join();

  // The OS thread id; 0 when no thread runs.
  uint32_t thread_id() const { return thread_id_.load(); }
  bool has_thread() const { return thread_.joinable(); }

  int priority() const { return priority_; }
  void set_priority(int priority) { priority_ = priority; }

  // The OS id of the calling thread.
  static uint32_t CurrentThreadId();

 protected:
  virtual void Run() {}

  void set_thread_id(uint32_t id) { thread_id_.store(id); }

 private:
  void ApplyPriority();

  std::atomic<uint32_t> thread_id_{0};  // written by the thread, read by anyone
  std::thread thread_;                  // owner's thread only
  int priority_ = kPriorityDefault;     // set before Create
};

}  // namespace base
