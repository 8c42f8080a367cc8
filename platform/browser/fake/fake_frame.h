// A frame of a scripted browser: its address, set by the test, and its script context.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/browser/cef_frame.h"

namespace platform {

class FakeContextStack;
class FakeEventLog;

class FakeFrame : public CefFrame, public std::enable_shared_from_this<FakeFrame> {
 public:
  FakeFrame(int64_t id, bool main, std::weak_ptr<CefBrowser> browser, FakeEventLog& log);

  bool IsMain() override { return main_; }
  CefString GetURL() override;
  // Logged; the page moves only when the test navigates it.
  void LoadURL(const CefString& url) override;
  int64_t GetIdentifier() override { return id_; }
  CefRefPtr<CefBrowser> GetBrowser() override { return browser_.lock(); }
  // The runtime thread.
  CefRefPtr<CefV8Context> GetV8Context() override { return context_; }

  void SetURL(const CefString& url);
  // A fresh context, as a new document gets; the runtime thread.
  void RenewContext(FakeContextStack& stack);

 private:
  const int64_t id_;
  const bool main_;
  std::weak_ptr<CefBrowser> browser_;
  FakeEventLog& log_;
  std::mutex lock_;
  CefString url_;  // guarded by lock_
  CefRefPtr<CefV8Context> context_;
};

}  // namespace platform
