// A script value of a page. Used on the page's thread only, while its context is entered.
#pragma once

#include <vector>

#include "platform/browser/cef_types.h"

class CefV8Value;
using CefV8ValueList = std::vector<CefRefPtr<CefV8Value>>;

class CefV8Value {
 public:
  static CefRefPtr<CefV8Value> CreateBool(bool value);
  static CefRefPtr<CefV8Value> CreateString(const CefString& value);

  virtual ~CefV8Value() = default;
  virtual bool IsString() = 0;
  virtual bool IsFunction() = 0;
  // Also true for arrays and functions.
  virtual bool IsObject() = 0;
  virtual CefString GetStringValue() = 0;
  // The member of an object; null when it has none.
  virtual CefRefPtr<CefV8Value> GetValue(const CefString& key) = 0;
  // Calls a function with `object` as its receiver (null: none); null when the call failed.
  virtual CefRefPtr<CefV8Value> ExecuteFunction(CefRefPtr<CefV8Value> object,
                                                const CefV8ValueList& arguments) = 0;
};
