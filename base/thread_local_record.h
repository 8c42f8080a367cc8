// What a running framework thread keeps about itself; only its own thread reads or writes it.
#pragma once

namespace base {

class FrameworkThread;

struct ThreadLocalRecord {
  FrameworkThread* thread = nullptr;
  // Set by the quit task, or by an owner that is about to leave its loop.
  bool quitting = false;
  int registration_count = 0;
  int thread_id = -1;  // the id registered in the thread registry; -1 when none
};

}  // namespace base
