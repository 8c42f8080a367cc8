#include "platform/browser/chromium/page_value.h"

#include <memory>

#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/chromium/page_function_channel.h"

namespace platform {

CefRefPtr<PageValue> PageValue::Bool(bool value) {
  auto made = std::make_shared<PageValue>(Kind::kBool);
  made->flag_ = value;
  return made;
}

CefRefPtr<PageValue> PageValue::String(const CefString& value) {
  auto made = std::make_shared<PageValue>(Kind::kString);
  made->text_ = value;
  return made;
}

CefRefPtr<PageValue> PageValue::Data(Json::Value value) {
  auto made = std::make_shared<PageValue>(Kind::kData);
  made->data_ = std::move(value);
  return made;
}

CefRefPtr<PageValue> PageValue::NativeFunction(Body body) {
  auto made = std::make_shared<PageValue>(Kind::kNativeFunction);
  made->body_ = std::move(body);
  return made;
}

CefRefPtr<PageValue> PageValue::Object(std::map<CefString, CefRefPtr<CefV8Value>> members) {
  auto made = std::make_shared<PageValue>(Kind::kObject);
  made->members_ = std::move(members);
  return made;
}

PageValue::~PageValue() {
  if (kind_ == Kind::kPageFunction && channel_) channel_->Release(function_);
}

CefRefPtr<PageValue> PageValue::Decode(const Json::Value& encoded,
                                       const std::shared_ptr<PageFunctionChannel>& channel) {
  if (!encoded.isObject() || !encoded["t"].isString()) return nullptr;
  const std::string type = encoded["t"].asString();
  const Json::Value& value = encoded["v"];
  if (type == "s" && value.isString()) return String(CefStringFromUtf8(value.asString()));
  if (type == "b" && value.isBool()) return Bool(value.asBool());
  if (type == "j") return Data(value);
  if (type == "f" && value.isInt() && channel) {
    auto made = std::make_shared<PageValue>(Kind::kPageFunction);
    made->function_ = value.asInt();
    made->channel_ = channel;
    return made;
  }
  return nullptr;
}

Json::Value PageValue::Encode(const CefRefPtr<CefV8Value>& value) {
  Json::Value encoded(Json::objectValue);
  auto* page = static_cast<PageValue*>(value.get());
  if (page == nullptr) {
    encoded["t"] = "u";
    return encoded;
  }
  switch (page->kind_) {
    case Kind::kBool:
      encoded["t"] = "b";
      encoded["v"] = page->flag_;
      break;
    case Kind::kString:
      encoded["t"] = "s";
      encoded["v"] = CefStringToUtf8(page->text_);
      break;
    case Kind::kData:
      encoded["t"] = "j";
      encoded["v"] = page->data_;
      break;
    case Kind::kPageFunction:
      encoded["t"] = "f";
      encoded["v"] = page->function_;
      break;
    case Kind::kNativeFunction:
    case Kind::kObject:
      encoded["t"] = "u";
      break;
  }
  return encoded;
}

CefRefPtr<PageValue> PageValue::ParseJson(const std::string& text) {
  Json::CharReaderBuilder builder;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return nullptr;
  if (value.isString()) return String(CefStringFromUtf8(value.asString()));
  if (value.isBool()) return Bool(value.asBool());
  return Data(std::move(value));
}

std::optional<std::string> PageValue::StringifyJson(const CefRefPtr<CefV8Value>& value) {
  const Json::Value encoded = Encode(value);
  const std::string type = encoded["t"].asString();
  if (type == "u" || type == "f") return std::nullopt;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, encoded["v"]);
}

bool PageValue::IsObject() {
  switch (kind_) {
    case Kind::kData:
      return data_.isObject() || data_.isArray();
    case Kind::kPageFunction:
    case Kind::kNativeFunction:
    case Kind::kObject:
      return true;
    case Kind::kBool:
    case Kind::kString:
      break;
  }
  return false;
}

CefRefPtr<CefV8Value> PageValue::GetValue(const CefString& key) {
  if (kind_ == Kind::kObject) {
    const auto member = members_.find(key);
    return member != members_.end() ? member->second : nullptr;
  }
  if (kind_ == Kind::kData && data_.isObject()) {
    const std::string name = CefStringToUtf8(key);
    if (!data_.isMember(name)) return nullptr;
    const Json::Value& member = data_[name];
    if (member.isString()) return String(CefStringFromUtf8(member.asString()));
    if (member.isBool()) return Bool(member.asBool());
    return Data(member);
  }
  return nullptr;
}

CefRefPtr<CefV8Value> PageValue::ExecuteFunction(CefRefPtr<CefV8Value>,
                                                 const CefV8ValueList& arguments) {
  if (kind_ == Kind::kNativeFunction) return body_ ? body_(arguments) : nullptr;
  if (kind_ != Kind::kPageFunction || !channel_) return nullptr;
  Json::Value encoded(Json::arrayValue);
  for (const auto& argument : arguments) encoded.append(Encode(argument));
  const std::optional<Json::Value> result = channel_->Invoke(function_, encoded);
  if (!result) return nullptr;
  // A function that returned nothing still ran: its result is nothing, not a failure.
  if ((*result)["t"] == "u") return Data(Json::Value());
  return Decode(*result, channel_);
}

}  // namespace platform
