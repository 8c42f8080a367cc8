#include "platform/browser/fake/fake_v8_value.h"

#include <cstdlib>

#include "platform/browser/cef_string_conversion.h"

namespace platform {

CefRefPtr<FakeV8Value> FakeV8Value::Bool(bool value) {
  auto made = std::make_shared<FakeV8Value>(Kind::kBool);
  made->flag_ = value;
  return made;
}

CefRefPtr<FakeV8Value> FakeV8Value::Int(int value) {
  auto made = std::make_shared<FakeV8Value>(Kind::kInt);
  made->number_ = value;
  return made;
}

CefRefPtr<FakeV8Value> FakeV8Value::String(const CefString& value) {
  auto made = std::make_shared<FakeV8Value>(Kind::kString);
  made->text_ = value;
  return made;
}

CefRefPtr<FakeV8Value> FakeV8Value::Object(std::string json) {
  auto made = std::make_shared<FakeV8Value>(Kind::kObject);
  made->json_ = std::move(json);
  return made;
}

CefRefPtr<FakeV8Value> FakeV8Value::Function(Body body) {
  auto made = std::make_shared<FakeV8Value>(Kind::kFunction);
  made->body_ = std::move(body);
  return made;
}

// Enough of JSON for the texts the bridge passes: objects and arrays stay text, strings
// without escapes, integers and the two booleans.
CefRefPtr<FakeV8Value> FakeV8Value::Parse(const std::string& json) {
  if (json.empty()) return nullptr;
  if ((json.front() == '{' && json.back() == '}') || (json.front() == '[' && json.back() == ']'))
    return Object(json);
  if (json.size() >= 2 && json.front() == '"' && json.back() == '"')
    return String(CefStringFromUtf8(json.substr(1, json.size() - 2)));
  if (json == "true" || json == "false") return Bool(json == "true");
  char* end = nullptr;
  const long number = std::strtol(json.c_str(), &end, 10);
  if (end != json.c_str() && *end == '\0') return Int(static_cast<int>(number));
  return nullptr;
}

std::string FakeV8Value::Stringify(const CefRefPtr<CefV8Value>& value) {
  auto* fake = static_cast<FakeV8Value*>(value.get());
  if (fake == nullptr) return "undefined";
  switch (fake->kind_) {
    case Kind::kBool:
      return fake->flag_ ? "true" : "false";
    case Kind::kInt:
      return std::to_string(fake->number_);
    case Kind::kString:
      return "\"" + CefStringToUtf8(fake->text_) + "\"";
    case Kind::kObject:
      return fake->json_;
    case Kind::kFunction:
      break;
  }
  return "undefined";
}

CefRefPtr<CefV8Value> FakeV8Value::GetValue(const CefString& key) {
  const auto member = members_.find(key);
  return member != members_.end() ? member->second : nullptr;
}

CefRefPtr<CefV8Value> FakeV8Value::ExecuteFunction(CefRefPtr<CefV8Value>,
                                                   const CefV8ValueList& arguments) {
  if (kind_ != Kind::kFunction || !body_) return nullptr;
  return body_(arguments);
}

}  // namespace platform
