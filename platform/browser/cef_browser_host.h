// The launcher's side of a browser: its life, its view and the input sent to it. Calls queue
// work in the runtime and return at once. Any thread.
#pragma once

#include "platform/browser/cef_settings.h"
#include "platform/browser/cef_types.h"

class CefClient;

class CefBrowserHost {
 public:
  // Asks for a new browser; it is made later and reported to the client's life-span handler.
  // False when the runtime cannot make one.
  static bool CreateBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client,
                            const CefString& url, const CefBrowserSettings& settings);

  virtual ~CefBrowserHost() = default;
  virtual void CloseBrowser(bool force_close) = 0;
  virtual void WasHidden(bool hidden) = 0;
  // The view's size changed: the runtime asks the client's render handler again.
  virtual void WasResized() = 0;
  // Asks for a new frame of the element.
  virtual void Invalidate(cef_paint_element_type_t type) = 0;
  virtual void SendFocusEvent(bool focus) = 0;
  virtual void SendKeyEvent(const CefKeyEvent& event) = 0;
  virtual void SendMouseClickEvent(const CefMouseEvent& event, cef_mouse_button_type_t type,
                                   bool mouse_up, int click_count) = 0;
  virtual void SendMouseMoveEvent(const CefMouseEvent& event, bool mouse_leave) = 0;
  virtual void SendMouseWheelEvent(const CefMouseEvent& event, int delta_x, int delta_y) = 0;
  virtual void SendCaptureLostEvent() = 0;
  // Shows this browser's developer tools in a browser of `client`.
  virtual void ShowDevTools(const CefWindowInfo& window, CefRefPtr<CefClient> client,
                            const CefBrowserSettings& settings, const CefPoint& inspect) = 0;
  virtual void CloseDevTools() = 0;
  virtual CefRefPtr<CefClient> GetClient() = 0;
};
