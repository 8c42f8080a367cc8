// Address, title and console output of a page. Runtime threads.
#pragma once

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefFrame;

class CefDisplayHandler {
 public:
  virtual ~CefDisplayHandler() = default;
  virtual void OnAddressChange(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                               const CefString& url) = 0;
  virtual void OnTitleChange(CefRefPtr<CefBrowser> browser, const CefString& title) = 0;
  // True keeps the message from the runtime's own console output.
  virtual bool OnConsoleMessage(CefRefPtr<CefBrowser> browser, const CefString& message,
                                const CefString& source, int line) = 0;
};
