/*
 * Gives page-side code a context whose global object holds JSON with parse and stringify, both
 * done natively through PageValue. Enter and Exit work on the stack passed in by reference, which
 * has to outlive the context; frame and browser are held weakly.
 */
#include "platform/browser/chromium/page_context.h"

#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/chromium/page_value.h"

namespace platform {

PageContext::PageContext(PageContextStack& stack, int contextId,
                         std::shared_ptr<PageFunctionChannel> channel,
                         std::weak_ptr<CefFrame> frame, std::weak_ptr<CefBrowser> browser)
    : stack_(stack),
      contextId_(contextId),
      channel_(std::move(channel)),
      frame_(std::move(frame)),
      browser_(std::move(browser)) {
  auto parse = PageValue::NativeFunction([](const CefV8ValueList& arguments) {
    // A missing, null or non-string argument yields a null value instead of reaching the parser.
    if (arguments.empty() || !arguments[0] || !arguments[0]->IsString())
      return CefRefPtr<CefV8Value>();
    return CefRefPtr<CefV8Value>(
        PageValue::ParseJson(CefStringToUtf8(arguments[0]->GetStringValue())));
  });
  auto stringify = PageValue::NativeFunction([](const CefV8ValueList& arguments) {
    const auto text = arguments.empty() ? std::nullopt : PageValue::StringifyJson(arguments[0]);
    return text ? CefRefPtr<CefV8Value>(PageValue::String(CefStringFromUtf8(*text)))
                : CefRefPtr<CefV8Value>();
  });
  global_ = PageValue::Object(
      {{u"JSON", PageValue::Object({{u"parse", parse}, {u"stringify", stringify}})}});
}

bool PageContext::Enter() {
  stack_.push_back(shared_from_this());
  return true;
}

bool PageContext::Exit() {
  if (stack_.empty()) return false;
  // Takes off whatever is on top without comparing it to this context, so Enter and Exit have to
  // pair up in nested order.
  stack_.pop_back();
  return true;
}

}  // namespace platform
