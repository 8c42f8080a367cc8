// A script value of the Chromium runtime's page side. Page data crosses the pipe as JSON, so
// a value is a boolean, a text, other JSON data (numbers, null, objects and arrays, kept as
// their JSON), a page function kept by the document script, or a function or object of the
// runtime itself (the JSON object of a context). The runtime's thread only.
#pragma once

#include <json/json.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/browser/cef_v8_value.h"

namespace platform {

class PageFunctionChannel;

class PageValue : public CefV8Value {
 public:
  using Body = std::function<CefRefPtr<CefV8Value>(const CefV8ValueList& arguments)>;
  enum class Kind { kBool, kString, kData, kPageFunction, kNativeFunction, kObject };

  static CefRefPtr<PageValue> Bool(bool value);
  static CefRefPtr<PageValue> String(const CefString& value);
  static CefRefPtr<PageValue> Data(Json::Value value);
  static CefRefPtr<PageValue> NativeFunction(Body body);
  static CefRefPtr<PageValue> Object(std::map<CefString, CefRefPtr<CefV8Value>> members);
  // A value of the page as the document script encodes it; null for one it cannot read.
  static CefRefPtr<PageValue> Decode(const Json::Value& encoded,
                                     const std::shared_ptr<PageFunctionChannel>& channel);
  // The value as the document script decodes it; a runtime function crosses as nothing.
  static Json::Value Encode(const CefRefPtr<CefV8Value>& value);
  // JSON.parse of a text; null when it is no JSON.
  static CefRefPtr<PageValue> ParseJson(const std::string& text);
  // JSON.stringify of a value; none for functions and nothing.
  static std::optional<std::string> StringifyJson(const CefRefPtr<CefV8Value>& value);

  explicit PageValue(Kind kind) : kind_(kind) {}
  ~PageValue() override;

  bool IsString() override { return kind_ == Kind::kString; }
  bool IsFunction() override {
    return kind_ == Kind::kPageFunction || kind_ == Kind::kNativeFunction;
  }
  bool IsObject() override;
  CefString GetStringValue() override { return kind_ == Kind::kString ? text_ : CefString(); }
  CefRefPtr<CefV8Value> GetValue(const CefString& key) override;
  CefRefPtr<CefV8Value> ExecuteFunction(CefRefPtr<CefV8Value> object,
                                        const CefV8ValueList& arguments) override;

 private:
  const Kind kind_;
  bool flag_ = false;
  CefString text_;
  Json::Value data_;
  int function_ = 0;
  std::shared_ptr<PageFunctionChannel> channel_;
  Body body_;
  std::map<CefString, CefRefPtr<CefV8Value>> members_;
};

}  // namespace platform
