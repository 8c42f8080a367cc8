// The script context of a frame's page. The page's thread only.
#pragma once

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefFrame;
class CefV8Value;

class CefV8Context {
 public:
  // The context whose script is running now; null outside a script call.
  static CefRefPtr<CefV8Context> GetCurrentContext();

  virtual ~CefV8Context() = default;
  virtual bool Enter() = 0;
  virtual bool Exit() = 0;
  virtual CefRefPtr<CefV8Value> GetGlobal() = 0;
  virtual CefRefPtr<CefFrame> GetFrame() = 0;
  virtual CefRefPtr<CefBrowser> GetBrowser() = 0;
  virtual bool IsSame(CefRefPtr<CefV8Context> that) = 0;
};
