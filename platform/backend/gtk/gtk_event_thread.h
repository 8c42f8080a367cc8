// The one thread that serves GTK: the UI thread, adopted when it creates its first top-level
// window (or first needs a dialog). Work for GTK from other threads is handed to it.
#pragma once

#include <atomic>
#include <functional>

#include "platform/win_types.h"

namespace platform {

class GtkEventThread {
 public:
  // Any thread.
  bool IsCurrent() const;
  // The calling thread becomes the event thread unless there is one already.
  void Adopt();
  // Runs `job` on the event thread: now when called there, else from an idle source.
  void Run(std::function<void()> job);
  // Runs `start` on the event thread and blocks until it (or a GTK callback it set up) calls
  // `done`. On the event thread itself GTK keeps being served meanwhile; other threads sleep,
  // so the UI thread never runs a nested loop for them.
  void Await(std::function<void(std::function<void()> done)> start);

 private:
  std::atomic<DWORD> thread_{0};
};

}  // namespace platform
