// A script value of the scripted runtime: a boolean, an integer, a string, an object that
// stands for the JSON text it was parsed from (arrays too), or a function run in C++.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/browser/cef_v8_value.h"

namespace platform {

class FakeV8Value : public CefV8Value {
 public:
  using Body = std::function<CefRefPtr<CefV8Value>(const CefV8ValueList& arguments)>;
  enum class Kind { kBool, kInt, kString, kObject, kFunction };

  static CefRefPtr<FakeV8Value> Bool(bool value);
  static CefRefPtr<FakeV8Value> Int(int value);
  static CefRefPtr<FakeV8Value> String(const CefString& value);
  // An object whose JSON text is `json`, with members for the ones set through SetMember.
  static CefRefPtr<FakeV8Value> Object(std::string json);
  static CefRefPtr<FakeV8Value> Function(Body body);
  // The value of a JSON text as a page's JSON.parse gives it; null for text it cannot read.
  static CefRefPtr<FakeV8Value> Parse(const std::string& json);
  // JSON.stringify of a value; "undefined" for a function or null.
  static std::string Stringify(const CefRefPtr<CefV8Value>& value);

  bool IsString() override { return kind_ == Kind::kString; }
  bool IsFunction() override { return kind_ == Kind::kFunction; }
  bool IsObject() override { return kind_ == Kind::kObject || kind_ == Kind::kFunction; }
  CefString GetStringValue() override { return kind_ == Kind::kString ? text_ : CefString(); }
  CefRefPtr<CefV8Value> GetValue(const CefString& key) override;
  CefRefPtr<CefV8Value> ExecuteFunction(CefRefPtr<CefV8Value> object,
                                        const CefV8ValueList& arguments) override;

  void SetMember(const CefString& key, CefRefPtr<CefV8Value> value) { members_[key] = value; }
  Kind kind() const { return kind_; }
  bool boolValue() const { return flag_; }
  int intValue() const { return number_; }
  const std::string& json() const { return json_; }

  explicit FakeV8Value(Kind kind) : kind_(kind) {}

 private:
  Kind kind_;
  bool flag_ = false;
  int number_ = 0;
  CefString text_;
  std::string json_;
  Body body_;
  std::map<CefString, CefRefPtr<CefV8Value>> members_;
};

}  // namespace platform
