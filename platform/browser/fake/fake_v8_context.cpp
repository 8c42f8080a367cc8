#include "platform/browser/fake/fake_v8_context.h"

#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/fake/fake_context_stack.h"
#include "platform/browser/fake/fake_v8_value.h"

namespace platform {

FakeV8Context::FakeV8Context(FakeContextStack& stack, std::weak_ptr<CefFrame> frame,
                             std::weak_ptr<CefBrowser> browser)
    : stack_(stack), frame_(std::move(frame)), browser_(std::move(browser)) {
  auto json = FakeV8Value::Object("{}");
  json->SetMember(u"parse", FakeV8Value::Function([](const CefV8ValueList& arguments) {
                    if (arguments.empty() || !arguments[0] || !arguments[0]->IsString())
                      return CefRefPtr<CefV8Value>();
                    return CefRefPtr<CefV8Value>(
                        FakeV8Value::Parse(CefStringToUtf8(arguments[0]->GetStringValue())));
                  }));
  json->SetMember(u"stringify", FakeV8Value::Function([](const CefV8ValueList& arguments) {
                    const std::string text =
                        arguments.empty() ? "undefined" : FakeV8Value::Stringify(arguments[0]);
                    return CefRefPtr<CefV8Value>(FakeV8Value::String(CefStringFromUtf8(text)));
                  }));
  global_ = FakeV8Value::Object("{}");
  global_->SetMember(u"JSON", json);
}

bool FakeV8Context::Enter() {
  stack_.Push(shared_from_this());
  return true;
}

bool FakeV8Context::Exit() { return stack_.Pop(); }

CefRefPtr<CefV8Value> FakeV8Context::GetGlobal() { return global_; }

}  // namespace platform
