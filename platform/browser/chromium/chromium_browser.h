// A browser of the Chromium runtime: one page target and its DevTools session, its frames
// (the main one first) and its message channel between the launcher's side and the page side.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/browser/cef_browser.h"

namespace platform {

class ChromiumFrame;

class ChromiumBrowser : public CefBrowser, public std::enable_shared_from_this<ChromiumBrowser> {
 public:
  // Delivers a message to the other side, later, on the runtime's thread; any thread.
  using Deliver = std::function<bool(CefRefPtr<CefBrowser> from, cef_process_id_t target,
                                     CefRefPtr<CefProcessMessage> message)>;

  ChromiumBrowser(int id, std::string targetId, std::string sessionId, Deliver deliver,
                  std::function<void()> reload);

  // Once, right after construction.
  void Attach(CefRefPtr<CefBrowserHost> host, CefRefPtr<ChromiumFrame> main);
  void AddFrame(CefRefPtr<ChromiumFrame> frame);
  void RemoveFrame(const std::string& frameId);
  // The frame of the protocol's id, or null.
  CefRefPtr<ChromiumFrame> FrameOf(const std::string& frameId);
  // Every frame, for a walk over their contexts.
  std::vector<CefRefPtr<ChromiumFrame>> Frames();
  CefRefPtr<ChromiumFrame> Main() const { return main_; }

  CefRefPtr<CefBrowserHost> GetHost() override { return host_; }
  CefRefPtr<CefFrame> GetMainFrame() override;
  CefRefPtr<CefFrame> GetFrame(int64_t identifier) override;
  int GetIdentifier() override { return id_; }
  bool IsSame(CefRefPtr<CefBrowser> that) override { return that.get() == this; }
  void Reload() override { reload_(); }
  bool SendProcessMessage(cef_process_id_t target, CefRefPtr<CefProcessMessage> message) override;

  const std::string& targetId() const { return targetId_; }
  const std::string& sessionId() const { return sessionId_; }

 private:
  const int id_;
  const std::string targetId_;
  const std::string sessionId_;
  Deliver deliver_;
  std::function<void()> reload_;
  CefRefPtr<CefBrowserHost> host_;  // set once by Attach
  CefRefPtr<ChromiumFrame> main_;   // set once by Attach
  std::mutex lock_;
  std::map<std::string, CefRefPtr<ChromiumFrame>> frames_;  // guarded by lock_; by frame id
};

}  // namespace platform
