// Browser creation, pop-up requests and closing. Runtime threads.
#pragma once

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefFrame;

class CefLifeSpanHandler {
 public:
  virtual ~CefLifeSpanHandler() = default;
  // A page asks for a new window; true cancels it. The runtime waits for the answer.
  virtual bool OnBeforePopup(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                             const CefString& target_url, const CefString& target_frame_name,
                             bool user_gesture) = 0;
  virtual void OnAfterCreated(CefRefPtr<CefBrowser> browser) = 0;
  virtual void OnBeforeClose(CefRefPtr<CefBrowser> browser) = 0;
};
