// The native side of script functions declared by an extension. The page's thread.
#pragma once

#include "platform/browser/cef_types.h"
#include "platform/browser/cef_v8_value.h"

class CefV8Handler {
 public:
  virtual ~CefV8Handler() = default;
  // False with `exception` set when the call is refused.
  virtual bool Execute(const CefString& name, CefRefPtr<CefV8Value> object,
                       const CefV8ValueList& arguments, CefRefPtr<CefV8Value>& retval,
                       CefString& exception) = 0;
};

// Makes `code` run in every page context, its declared native functions answered by
// `handler`. The page side, before any page loads.
bool CefRegisterExtension(const CefString& name, const CefString& code,
                          CefRefPtr<CefV8Handler> handler);
