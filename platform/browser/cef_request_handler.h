// Navigations, storage quota and the end of a page's process. Runtime threads; the runtime
// waits for the answers.
#pragma once

#include <cstdint>

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefFrame;

// Answers a request that the runtime keeps open until it is continued.
class CefRequestCallback {
 public:
  virtual ~CefRequestCallback() = default;
  virtual void Continue(bool allow) = 0;
};

class CefRequestHandler {
 public:
  virtual ~CefRequestHandler() = default;
  // True cancels the navigation of the frame to `url`.
  virtual bool OnBeforeBrowse(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                              const CefString& url, bool isRedirect) = 0;
  // True when the callback is (or will be) continued.
  virtual bool OnQuotaRequest(CefRefPtr<CefBrowser> browser, const CefString& originUrl,
                              int64_t newSize, CefRefPtr<CefRequestCallback> callback) = 0;
  virtual void OnRenderProcessTerminated(CefRefPtr<CefBrowser> browser,
                                         cef_termination_status_t status) = 0;
};
