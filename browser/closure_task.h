// A runtime task that runs a closure.
#pragma once

#include <functional>
#include <utility>

#include "platform/browser/cef_task.h"

namespace comp {

class ClosureTask : public CefTask {
 public:
  explicit ClosureTask(std::function<void()> closure) : closure_(std::move(closure)) {}
  void Execute() override { closure_(); }

 private:
  std::function<void()> closure_;
};

}  // namespace comp
