// The script context of a frame's document in the Chromium runtime's page side. Its global
// object, as the page side reads it, offers "JSON" with "parse" and "stringify"; the page's
// own functions are reached through its channel. The runtime's thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/browser/cef_v8_context.h"

namespace platform {

class PageFunctionChannel;

// The entered contexts, innermost last.
using PageContextStack = std::vector<CefRefPtr<CefV8Context>>;

class PageContext : public CefV8Context, public std::enable_shared_from_this<PageContext> {
 public:
  PageContext(PageContextStack& stack, int contextId, std::shared_ptr<PageFunctionChannel> channel,
              std::weak_ptr<CefFrame> frame, std::weak_ptr<CefBrowser> browser);

  bool Enter() override;
  bool Exit() override;
  CefRefPtr<CefV8Value> GetGlobal() override { return global_; }
  CefRefPtr<CefFrame> GetFrame() override { return frame_.lock(); }
  CefRefPtr<CefBrowser> GetBrowser() override { return browser_.lock(); }
  bool IsSame(CefRefPtr<CefV8Context> that) override { return that.get() == this; }

  int contextId() const { return contextId_; }
  const std::shared_ptr<PageFunctionChannel>& channel() const { return channel_; }

 private:
  PageContextStack& stack_;
  const int contextId_;
  std::shared_ptr<PageFunctionChannel> channel_;
  std::weak_ptr<CefFrame> frame_;
  std::weak_ptr<CefBrowser> browser_;
  CefRefPtr<CefV8Value> global_;
};

}  // namespace platform
