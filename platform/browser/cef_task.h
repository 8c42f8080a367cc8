// Work handed to one of the runtime's threads.
#pragma once

#include "platform/browser/cef_types.h"

class CefTask {
 public:
  virtual ~CefTask() = default;
  virtual void Execute() = 0;
};

// Queues the task on the runtime's thread; false, dropping it, when the runtime does not run.
// Any thread.
bool CefPostTask(cef_thread_id_t thread, CefRefPtr<CefTask> task);
// Whether the calling thread is that runtime thread.
bool CefCurrentlyOn(cef_thread_id_t thread);
