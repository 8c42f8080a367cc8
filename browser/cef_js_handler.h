// The native side of the page object's "call" and "register": checks a page's arguments and
// hands the call to the page side's bridge. The page's thread.
#pragma once

#include <memory>

#include "platform/browser/cef_v8_handler.h"

namespace comp {

class CefJSBridge;

class CefJSHandler : public CefV8Handler {
 public:
  explicit CefJSHandler(std::shared_ptr<CefJSBridge> bridge) : bridge_(std::move(bridge)) {}

  bool Execute(const CefString& name, CefRefPtr<CefV8Value> object, const CefV8ValueList& arguments,
               CefRefPtr<CefV8Value>& retval, CefString& exception) override;

 private:
  bool Call(const CefV8ValueList& arguments, CefString& exception);
  bool Register(const CefV8ValueList& arguments, CefString& exception);

  std::shared_ptr<CefJSBridge> bridge_;
};

}  // namespace comp
