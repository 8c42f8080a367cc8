// A frame of a Chromium page target: its address, as the runtime last heard it, and the
// script context of its current document.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/browser/cef_frame.h"

namespace platform {

class PageContext;

class ChromiumFrame : public CefFrame {
 public:
  // Navigates the frame of the protocol's id; any thread.
  using Navigate = std::function<void(const std::string& frameId, const CefString& url)>;

  ChromiumFrame(int64_t id, std::string frameId, bool main, std::weak_ptr<CefBrowser> browser,
                Navigate navigate);

  bool IsMain() override { return main_; }
  CefString GetURL() override;
  void LoadURL(const CefString& url) override;
  int64_t GetIdentifier() override { return id_; }
  CefRefPtr<CefBrowser> GetBrowser() override { return browser_.lock(); }
  // The runtime's thread.
  CefRefPtr<CefV8Context> GetV8Context() override;

  const std::string& frameId() const { return frameId_; }
  void SetURL(const CefString& url);
  // The runtime's thread.
  std::shared_ptr<PageContext> context() const { return context_; }
  void SetContext(std::shared_ptr<PageContext> context) { context_ = std::move(context); }

 private:
  const int64_t id_;
  const std::string frameId_;
  const bool main_;
  std::weak_ptr<CefBrowser> browser_;
  Navigate navigate_;
  std::mutex lock_;
  CefString url_;                         // guarded by lock_
  std::shared_ptr<PageContext> context_;  // the runtime's thread only
};

}  // namespace platform
