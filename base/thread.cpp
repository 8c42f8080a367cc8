#include "base/thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

namespace base {
namespace {

// Niceness standing for the system's priority levels lowest, below normal, highest and
// time-critical; any value past time-critical counts as below normal.
int NiceForPriority(int priority) {
  switch (priority) {
    case Thread::kPriorityLowest:
      return 10;
    case Thread::kPriorityHighest:
      return -10;
    case Thread::kPriorityTimeCritical:
      return -20;
    default:
      return 5;
  }
}

}  // namespace

Thread::~Thread() { Join(); }

bool Thread::Create() {
  if (thread_.joinable()) return false;
  try {
    thread_ = std::thread([this] {
      set_thread_id(CurrentThreadId());
      ApplyPriority();
      Run();
    });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void Thread::Join() {
  if (!thread_.joinable()) return;
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();
  } else {
    thread_.join();
  }
  thread_id_.store(0);
}

uint32_t Thread::CurrentThreadId() { return static_cast<uint32_t>(gettid()); }

void Thread::ApplyPriority() {
  if (priority_ <= kPriorityDefault) return;
  int nice = NiceForPriority(priority_);
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice) != 0) {
    int error = errno;
    static std::once_flag logged;
    std::call_once(logged, [&] {
      std::fprintf(stderr, "Thread priority %d (nice %d) refused: %s; running with default\n",
                   priority_, nice, std::strerror(error));
    });
  }
}

}  // namespace base
