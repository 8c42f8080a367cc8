// The entered script contexts of the scripted runtime, innermost last. The runtime thread.
#pragma once

#include <vector>

#include "platform/browser/cef_types.h"

class CefV8Context;

namespace platform {

class FakeContextStack {
 public:
  void Push(CefRefPtr<CefV8Context> context) { entered_.push_back(std::move(context)); }
  bool Pop() {
    if (entered_.empty()) return false;
    entered_.pop_back();
    return true;
  }
  CefRefPtr<CefV8Context> Current() const { return entered_.empty() ? nullptr : entered_.back(); }

 private:
  std::vector<CefRefPtr<CefV8Context>> entered_;
};

}  // namespace platform
