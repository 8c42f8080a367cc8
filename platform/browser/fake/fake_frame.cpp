#include "platform/browser/fake/fake_frame.h"

#include "platform/browser/cef_browser.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/fake/fake_event_log.h"
#include "platform/browser/fake/fake_v8_context.h"

namespace platform {

FakeFrame::FakeFrame(int64_t id, bool main, std::weak_ptr<CefBrowser> browser, FakeEventLog& log)
    : id_(id), main_(main), browser_(std::move(browser)), log_(log) {}

CefString FakeFrame::GetURL() {
  std::lock_guard<std::mutex> guard(lock_);
  return url_;
}

void FakeFrame::LoadURL(const CefString& url) {
  log_.Add("frame " + std::to_string(id_) + " load " + CefStringToUtf8(url));
}

void FakeFrame::SetURL(const CefString& url) {
  std::lock_guard<std::mutex> guard(lock_);
  url_ = url;
}

void FakeFrame::RenewContext(FakeContextStack& stack) {
  context_ = std::make_shared<FakeV8Context>(stack, weak_from_this(), browser_);
}

}  // namespace platform
