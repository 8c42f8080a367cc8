// A frame of a browser's page. The page-side calls (GetV8Context) run on the page's thread.
#pragma once

#include <cstdint>

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefV8Context;

class CefFrame {
 public:
  virtual ~CefFrame() = default;
  virtual bool IsMain() = 0;
  virtual CefString GetURL() = 0;
  // Asks the frame to navigate; the page loads later.
  virtual void LoadURL(const CefString& url) = 0;
  virtual int64_t GetIdentifier() = 0;
  virtual CefRefPtr<CefBrowser> GetBrowser() = 0;
  virtual CefRefPtr<CefV8Context> GetV8Context() = 0;
};
