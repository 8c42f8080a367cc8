// A queue of completion packets that one thread waits on and any thread posts to: the
// completion port that the I/O pump sleeps on.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace base {

struct CompletionPacket {
  uintptr_t key = 0;
  void* overlapped = nullptr;
  uint32_t bytes = 0;
  uint32_t error = 0;
};

class CompletionPort {
 public:
  void Post(const CompletionPacket& packet);
  // Takes the oldest packet, waiting at most the timeout (negative: without limit); false on
  // time-out.
  bool Wait(int64_t timeout_milliseconds, CompletionPacket& packet);

 private:
  std::mutex mutex_;
  std::condition_variable packet_posted_;
  std::deque<CompletionPacket> packets_;  // guarded by mutex_
};

}  // namespace base
