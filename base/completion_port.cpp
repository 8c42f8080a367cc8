#include "base/completion_port.h"

#include <chrono>

namespace base {

void CompletionPort::Post(const CompletionPacket& packet) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    packets_.push_back(packet);
  }
  packet_posted_.notify_one();
}

bool CompletionPort::Wait(int64_t timeout_milliseconds, CompletionPacket& packet) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto has_packet = [this] { return !packets_.empty(); };
  if (timeout_milliseconds < 0) {
    packet_posted_.wait(lock, has_packet);
  } else if (!packet_posted_.wait_for(lock, std::chrono::milliseconds(timeout_milliseconds),
                                      has_packet)) {
    return false;
  }
  packet = packets_.front();
  packets_.pop_front();
  return true;
}

}  // namespace base
