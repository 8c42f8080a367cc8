/*
 * Holds a frame's address under a lock and hands navigation to a function given at construction.
 */
#include "platform/browser/chromium/chromium_frame.h"

#include "platform/browser/chromium/page_context.h"

namespace platform {

ChromiumFrame::ChromiumFrame(int64_t id, std::string frameId, bool main,
                             std::weak_ptr<CefBrowser> browser, Navigate navigate)
    : id_(id),
      frameId_(std::move(frameId)),
      main_(main),
      browser_(std::move(browser)),
      navigate_(std::move(navigate)) {}

// Returns a copy made under the lock, so a later SetURL cannot alter what the caller holds.
CefString ChromiumFrame::GetURL() {
  std::lock_guard<std::mutex> guard(lock_);
  return url_;
}

void ChromiumFrame::SetURL(const CefString& url) {
  std::lock_guard<std::mutex> guard(lock_);
  url_ = url;
}

// Leaves url_ alone: GetURL gives the old address until SetURL is called.
void ChromiumFrame::LoadURL(const CefString& url) { navigate_(frameId_, url); }

CefRefPtr<CefV8Context> ChromiumFrame::GetV8Context() { return context_; }

}  // namespace platform
