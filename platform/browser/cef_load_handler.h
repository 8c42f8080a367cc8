// The loading of pages and frames. Runtime threads.
#pragma once

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefFrame;

// Every event is pure virtual, so a handler that cares about one of them must still define the
// others before it can be instantiated.
class CefLoadHandler {
 public:
  virtual ~CefLoadHandler() = default;
  virtual void OnLoadingStateChange(CefRefPtr<CefBrowser> browser, bool isLoading, bool canGoBack,
                                    bool canGoForward) = 0;
  virtual void OnLoadStart(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame) = 0;
  virtual void OnLoadEnd(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                         int httpStatusCode) = 0;
  // The two strings are references, so a handler that needs them after the call returns must copy
  // them.
  virtual void OnLoadError(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                           cef_errorcode_t errorCode, const CefString& errorText,
                           const CefString& failedUrl) = 0;
};
