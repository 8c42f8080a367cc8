/*
 * Keeps a browser's frames in a map by protocol id, behind a lock, so that they can be looked up,
 * added and removed from different threads. The host and the main frame are set by Attach and read
 * without that lock. Messages and reloads go out through functions given at construction.
 */
#include "platform/browser/chromium/chromium_browser.h"

#include <vector>

#include "platform/browser/chromium/chromium_frame.h"

namespace platform {

ChromiumBrowser::ChromiumBrowser(int id, std::string targetId, std::string sessionId,
                                 Deliver deliver, std::function<void()> reload)
    : id_(id),
      targetId_(std::move(targetId)),
      sessionId_(std::move(sessionId)),
      deliver_(std::move(deliver)),
      reload_(std::move(reload)) {}

// Must finish before other threads see the browser, since host_ and main_ are written unlocked.
// The main frame is copied first and then moved into the map, so both refer to one object.
void ChromiumBrowser::Attach(CefRefPtr<CefBrowserHost> host, CefRefPtr<ChromiumFrame> main) {
  host_ = std::move(host);
  main_ = main;
  AddFrame(std::move(main));
}

void ChromiumBrowser::AddFrame(CefRefPtr<ChromiumFrame> frame) {
  std::lock_guard<std::mutex> guard(lock_);
  // emplace keeps an existing entry, so adding a second frame under a known id changes nothing.
  frames_.emplace(frame->frameId(), std::move(frame));
}

void ChromiumBrowser::RemoveFrame(const std::string& frameId) {
  std::lock_guard<std::mutex> guard(lock_);
  // The main frame stays in the map for the browser's life, so main_ and the map cannot disagree.
  if (main_ && main_->frameId() != frameId) frames_.erase(frameId);
}

CefRefPtr<ChromiumFrame> ChromiumBrowser::FrameOf(const std::string& frameId) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = frames_.find(frameId);
  return found != frames_.end() ? found->second : nullptr;
}

std::vector<CefRefPtr<ChromiumFrame>> ChromiumBrowser::Frames() {
  std::lock_guard<std::mutex> guard(lock_);
  // Returns a copy, so the caller walks the frames without holding the lock and may add or remove
  // some meanwhile.
  std::vector<CefRefPtr<ChromiumFrame>> frames;
  for (const auto& [id, frame] : frames_) frames.push_back(frame);
  return frames;
}

CefRefPtr<CefFrame> ChromiumBrowser::GetMainFrame() { return main_; }

CefRefPtr<CefFrame> ChromiumBrowser::GetFrame(int64_t identifier) {
  std::lock_guard<std::mutex> guard(lock_);
  for (const auto& [id, frame] : frames_) {
    if (frame->GetIdentifier() == identifier) return frame;
  }
  return nullptr;
}

bool ChromiumBrowser::SendProcessMessage(cef_process_id_t target,
                                         CefRefPtr<CefProcessMessage> message) {
  // shared_from_this needs a browser already owned by a CefRefPtr; otherwise it throws
  // std::bad_weak_ptr.
  return deliver_(shared_from_this(), target, std::move(message));
}

}  // namespace platform
