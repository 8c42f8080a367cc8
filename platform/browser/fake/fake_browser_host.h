// The host of a scripted browser: every call is logged; closing asks the runtime to end the
// browser on its own thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "platform/browser/cef_browser_host.h"

namespace platform {

class FakeEventLog;

class FakeBrowserHost : public CefBrowserHost {
 public:
  // `close` and `resize` run the runtime's part of those calls; any thread.
  FakeBrowserHost(int browserId, CefRefPtr<CefClient> client, FakeEventLog& log,
                  std::function<void()> close, std::function<void()> resize);

  void CloseBrowser(bool force_close) override;
  void WasHidden(bool hidden) override;
  void WasResized() override;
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
  void CloseDevTools() override;
  CefRefPtr<CefClient> GetClient() override;
  // The browser is gone: its client is let go, as the runtime lets go of a closed browser's.
  void ReleaseClient();

 private:
  void Log(const std::string& line);

  const int browserId_;
  std::mutex lock_;
  CefRefPtr<CefClient> client_;  // guarded by lock_
  FakeEventLog& log_;
  std::function<void()> close_;
  std::function<void()> resize_;
};

}  // namespace platform
