/*
 * Turns a page's script call into a bridge call after checking the arguments. Execute picks the
 * path by function name, and Call and Register each check the value types before they touch the
 * shared bridge, so the bridge gets only a string name and a real function. A refusal is a false
 * result, with the reason left in the exception text.
 */
#include "browser/cef_js_handler.h"

#include "base/format_string.h"
#include "browser/cef_js_bridge.h"
#include "platform/browser/cef_string_conversion.h"

namespace comp {

namespace {

constexpr char16_t kInvalidArguments[] = u"Invalid arguments.";

}  // namespace

bool CefJSHandler::Execute(const CefString& name, CefRefPtr<CefV8Value>,
                           const CefV8ValueList& arguments, CefRefPtr<CefV8Value>&,
                           CefString& exception) {
  // Both paths read the first two arguments without a further size check, so this test must come
  // first.
  if (arguments.size() < 2) {
    exception = kInvalidArguments;
    return false;
  }
  if (name == u"call") return Call(arguments, exception);
  if (name == u"register") return Register(arguments, exception);
  return false;
}

bool CefJSHandler::Call(const CefV8ValueList& arguments, CefString& exception) {
  const CefRefPtr<CefV8Value>& first = arguments[0];
  const CefString function = first && first->IsString() ? first->GetStringValue() : CefString();
  CefString parameters;
  CefRefPtr<CefV8Value> callback;
  // A function in second place means a call without parameters, passed on as an empty JSON object.
  // The three-argument form needs its JSON text as a string: JSON.stringify(undefined) yields
  // undefined, so such a call ends as invalid.
  if (first && first->IsString() && arguments[1] && arguments[1]->IsFunction()) {
    parameters = u"{}";
    callback = arguments[1];
  } else if (arguments.size() >= 3 && first && first->IsString() && arguments[1] &&
             arguments[1]->IsString() && arguments[2] && arguments[2]->IsFunction()) {
    parameters = arguments[1]->GetStringValue();
    callback = arguments[2];
  } else {
    exception = kInvalidArguments;
    return false;
  }
  if (!bridge_->SendCppCall(function, parameters, callback)) {
    // The function name is page text: it fills the one placeholder, never the format.
    exception = CefStringFromUtf8(
        base::FormatString("Failed to call function %s.", CefStringToUtf8(function).c_str()));
    return false;
  }
  return true;
}

bool CefJSHandler::Register(const CefV8ValueList& arguments, CefString& exception) {
  if (!arguments[0] || !arguments[0]->IsString() || !arguments[1] || !arguments[1]->IsFunction()) {
    exception = kInvalidArguments;
    return false;
  }
  if (!bridge_->AddJsFunction(arguments[0]->GetStringValue(), arguments[1])) {
    exception = u"Failed to register function.";
    return false;
  }
  return true;
}

}  // namespace comp
