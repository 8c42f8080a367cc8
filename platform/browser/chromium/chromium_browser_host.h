// The launcher's side of a Chromium browser: input goes straight to the page's session as
// Input.dispatch* commands; life, size, visibility and repaints go to the runtime. Any thread.
// Developer tools need a second window of the browser, which the pipe cannot give: refused.
#pragma once

#include <json/json.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/browser/cef_browser_host.h"

namespace platform {

class DevToolsConnection;

class ChromiumBrowserHost : public CefBrowserHost {
 public:
  // What the runtime does for the host's calls; any thread.
  struct Actions {
    std::function<void()> close;
    std::function<void()> resized;
    std::function<void(bool hidden)> hidden;
    std::function<void()> invalidate;
  };

  ChromiumBrowserHost(std::shared_ptr<DevToolsConnection> connection, std::string sessionId,
                      CefRefPtr<CefClient> client, Actions actions);

  void CloseBrowser(bool force_close) override;
  void WasHidden(bool hidden) override { actions_.hidden(hidden); }
  void WasResized() override { actions_.resized(); }
  void Invalidate(cef_paint_element_type_t type) override;
  void SendFocusEvent(bool focus) override;
  void SendKeyEvent(const CefKeyEvent& event) override;
  void SendMouseClickEvent(const CefMouseEvent& event, cef_mouse_button_type_t type, bool mouse_up,
                           int click_count) override;
  void SendMouseMoveEvent(const CefMouseEvent& event, bool mouse_leave) override;
  void SendMouseWheelEvent(const CefMouseEvent& event, int delta_x, int delta_y) override;
  void SendCaptureLostEvent() override;
  void ShowDevTools(const CefWindowInfo& window, CefRefPtr<CefClient> client,
                    const CefBrowserSettings& settings, const CefPoint& inspect) override;
  void CloseDevTools() override {}
  // Null once the client is gone.
  CefRefPtr<CefClient> GetClient() override { return client_.lock(); }

 private:
  void Send(const char* method, Json::Value params);

  const std::shared_ptr<DevToolsConnection> connection_;
  const std::string sessionId_;
  // Not owned: the client keeps its browsers, so a browser owning its client would keep both
  // alive for good once the client's last release is missed at exit.
  const std::weak_ptr<CefClient> client_;
  Actions actions_;
  std::mutex lock_;
  char16_t highSurrogate_ = 0;  // guarded by lock_; the first half of a character typed
};

}  // namespace platform
