#include "platform/browser/fake/fake_browser.h"

#include "platform/browser/fake/fake_browser_host.h"
#include "platform/browser/fake/fake_event_log.h"
#include "platform/browser/fake/fake_frame.h"

namespace platform {

FakeBrowser::FakeBrowser(int id, Deliver deliver, FakeEventLog& log)
    : id_(id), deliver_(std::move(deliver)), log_(log) {}

void FakeBrowser::Attach(CefRefPtr<FakeBrowserHost> host, CefRefPtr<FakeFrame> main) {
  host_ = std::move(host);
  main_ = main;
  AddFrame(std::move(main));
}

void FakeBrowser::AddFrame(CefRefPtr<FakeFrame> frame) {
  std::lock_guard<std::mutex> guard(lock_);
  frames_[frame->GetIdentifier()] = std::move(frame);
}

CefRefPtr<FakeFrame> FakeBrowser::FakeFrameOf(int64_t identifier) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = frames_.find(identifier);
  return found != frames_.end() ? found->second : nullptr;
}

CefRefPtr<CefBrowserHost> FakeBrowser::GetHost() { return host_; }
CefRefPtr<CefFrame> FakeBrowser::GetMainFrame() { return main_; }
CefRefPtr<CefFrame> FakeBrowser::GetFrame(int64_t identifier) { return FakeFrameOf(identifier); }

void FakeBrowser::Reload() { log_.Add("b" + std::to_string(id_) + " reload"); }

bool FakeBrowser::SendProcessMessage(cef_process_id_t target,
                                     CefRefPtr<CefProcessMessage> message) {
  return deliver_(target, std::move(message));
}

}  // namespace platform
