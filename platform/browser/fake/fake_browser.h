// A browser of the scripted runtime: its frames, its host and its message channel.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/browser/cef_browser.h"

namespace platform {

class FakeBrowserHost;
class FakeEventLog;
class FakeFrame;

class FakeBrowser : public CefBrowser {
 public:
  // Delivers a message to the other side; any thread.
  using Deliver =
      std::function<bool(cef_process_id_t target, CefRefPtr<CefProcessMessage> message)>;

  FakeBrowser(int id, Deliver deliver, FakeEventLog& log);

  // Makes the host and the main frame; once, right after construction.
  void Attach(CefRefPtr<FakeBrowserHost> host, CefRefPtr<FakeFrame> main);
  void AddFrame(CefRefPtr<FakeFrame> frame);
  CefRefPtr<FakeFrame> FakeFrameOf(int64_t identifier);
  CefRefPtr<FakeBrowserHost> FakeHost() { return host_; }

  CefRefPtr<CefBrowserHost> GetHost() override;
  CefRefPtr<CefFrame> GetMainFrame() override;
  CefRefPtr<CefFrame> GetFrame(int64_t identifier) override;
  int GetIdentifier() override { return id_; }
  bool IsSame(CefRefPtr<CefBrowser> that) override { return that.get() == this; }
  // Logged.
  void Reload() override;
  bool SendProcessMessage(cef_process_id_t target, CefRefPtr<CefProcessMessage> message) override;

 private:
  const int id_;
  Deliver deliver_;
  FakeEventLog& log_;
  CefRefPtr<FakeBrowserHost> host_;  // set once by Attach
  CefRefPtr<FakeFrame> main_;        // set once by Attach
  std::mutex lock_;
  std::map<int64_t, CefRefPtr<FakeFrame>> frames_;  // guarded by lock_
};

}  // namespace platform
