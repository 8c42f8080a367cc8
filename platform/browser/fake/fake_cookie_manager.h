// The scripted runtime's cookie store: it keeps the schemes it was given.
#pragma once

#include <mutex>
#include <vector>

#include "platform/browser/cef_cookie_manager.h"

namespace platform {

class FakeCookieManager : public CefCookieManager {
 public:
  void SetSupportedSchemes(const std::vector<CefString>& schemes) override {
    std::lock_guard<std::mutex> guard(lock_);
    schemes_ = schemes;
  }
  std::vector<CefString> schemes() {
    std::lock_guard<std::mutex> guard(lock_);
    return schemes_;
  }

 private:
  std::mutex lock_;
  std::vector<CefString> schemes_;  // guarded by lock_
};

}  // namespace platform
