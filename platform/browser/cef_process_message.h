// A named message between the browser side and a page's side, with its argument list.
#pragma once

#include <string>

#include "platform/browser/cef_list_value.h"
#include "platform/browser/cef_types.h"

class CefProcessMessage {
 public:
  static CefRefPtr<CefProcessMessage> Create(const CefString& name) {
    return std::make_shared<CefProcessMessage>(name);
  }
  explicit CefProcessMessage(CefString name) : name_(std::move(name)) {}

  const CefString& GetName() const { return name_; }
  CefListValue& GetArgumentList() { return arguments_; }
  const CefListValue& GetArgumentList() const { return arguments_; }

 private:
  CefString name_;
  CefListValue arguments_;
};
