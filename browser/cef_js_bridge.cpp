/*
 * Carries calls between page script and native code, which run in different processes, as process
 * messages with JSON text. For a page's call, SendCppCall stores the callback under an id and
 * sends that id along; RunJsCallback uses it to find and run the callback when the answer arrives.
 * For a native call, RunJsFunction looks up a function that AddJsFunction stored by name and
 * frame, and sends its result back with the native callback's id. The two Drop methods remove
 * entries tied to a context, and RunCppFunction is the end that answers in the browser process.
 */
#include "browser/cef_js_bridge.h"

#include "platform/browser/cef_browser.h"
#include "platform/browser/cef_frame.h"
#include "platform/browser/cef_process_message.h"
#include "platform/browser/cef_v8_context.h"
#include "platform/browser/cef_v8_value.h"

namespace comp {

namespace {

// The page's own JSON.parse of the text in the entered context; null when it gives nothing.
CefRefPtr<CefV8Value> ParseInContext(CefRefPtr<CefV8Context> context, const CefString& json) {
  CefRefPtr<CefV8Value> global = context->GetGlobal();
  // Page script can replace or remove JSON, so each lookup may come back empty.
  CefRefPtr<CefV8Value> JSON = global ? global->GetValue(u"JSON") : nullptr;
  CefRefPtr<CefV8Value> parse = JSON ? JSON->GetValue(u"parse") : nullptr;
  if (!parse) return nullptr;
  return parse->ExecuteFunction(nullptr, {CefV8Value::CreateString(json)});
}

CefString StringifyInContext(CefRefPtr<CefV8Context> context, CefRefPtr<CefV8Value> value) {
  CefRefPtr<CefV8Value> global = context->GetGlobal();
  CefRefPtr<CefV8Value> JSON = global ? global->GetValue(u"JSON") : nullptr;
  CefRefPtr<CefV8Value> stringify = JSON ? JSON->GetValue(u"stringify") : nullptr;
  CefRefPtr<CefV8Value> text = stringify ? stringify->ExecuteFunction(nullptr, {value}) : nullptr;
  // JSON.stringify gives undefined for some values, a function for example; the result is then an
  // empty string.
  return text && text->IsString() ? text->GetStringValue() : CefString();
}

}  // namespace

bool CefJSBridge::SendCppCall(const CefString& name, const CefString& parameters,
                              CefRefPtr<CefV8Value> callback) {
  const int id = next_js_callback_id_;
  // An id still waiting for its answer is not reused: the call fails, and nothing is stored or
  // sent.
  if (js_callbacks_.count(id) != 0) return false;
  // There is a current context only while script is running, so this has to be called from within
  // a page's call.
  CefRefPtr<CefV8Context> context = CefV8Context::GetCurrentContext();
  CefRefPtr<CefBrowser> browser = context ? context->GetBrowser() : nullptr;
  if (!browser) return false;

  auto message = CefProcessMessage::Create(u"CallCppFunction");
  CefListValue& arguments = message->GetArgumentList();
  arguments.SetString(0, name);
  arguments.SetString(1, parameters);
  arguments.SetInt(2, id);
  next_js_callback_id_ = id + 1;
  // The callback is stored before the message goes out, so an answer can find it. The context is
  // kept with it because RunJsCallback must enter that context later.
  js_callbacks_[id] = {context, callback};
  browser->SendProcessMessage(PID_BROWSER, message);
  return true;
}

bool CefJSBridge::RunJsCallback(int id, bool hasError, const CefString& resultJson) {
  const auto waiting = js_callbacks_.find(id);
  if (waiting == js_callbacks_.end()) return false;
  // These are copies, so the context and callback stay referenced even if the script that runs
  // below changes the map.
  auto [context, callback] = waiting->second;
  if (!context || !callback) return false;

  // The answer does not come from running script, so the context must be entered before values are
  // created or functions called, and left again on the same path.
  context->Enter();
  CefRefPtr<CefV8Value> result = ParseInContext(context, resultJson);
  callback->ExecuteFunction(nullptr, {CefV8Value::CreateBool(hasError), result});
  context->Exit();
  // A callback runs once; a second answer with the same id gives false. Erasing by id, not by the
  // iterator found earlier, stays valid if the callback changed the map.
  js_callbacks_.erase(id);
  return true;
}

void CefJSBridge::DropContextCallbacks(CefRefPtr<CefV8Context> context) {
  for (auto entry = js_callbacks_.begin(); entry != js_callbacks_.end();) {
    // Two handles can refer to one context, so IsSame is used, not pointer comparison.
    if (entry->second.first && entry->second.first->IsSame(context)) {
      entry = js_callbacks_.erase(entry);
    } else {
      ++entry;
    }
  }
}

bool CefJSBridge::AddJsFunction(const CefString& name, CefRefPtr<CefV8Value> function) {
  CefRefPtr<CefV8Context> context = CefV8Context::GetCurrentContext();
  CefRefPtr<CefFrame> frame = context ? context->GetFrame() : nullptr;
  if (!frame) return false;
  // The first registration wins: the same name in the same frame again gives false and keeps the
  // old function. Another frame can use the name independently.
  return js_functions_.try_emplace({name, frame->GetIdentifier()}, function).second;
}

void CefJSBridge::DropFrameJsFunctions(CefRefPtr<CefFrame> frame) {
  CefRefPtr<CefV8Context> context = frame->GetV8Context();
  CefRefPtr<CefBrowser> browser = frame->GetBrowser();
  for (auto entry = js_functions_.begin(); entry != js_functions_.end();) {
    // Entries hold only a frame identifier, so the frame is looked up and its context compared.
    // This has to run while the frame still has its context, or nothing matches.
    CefRefPtr<CefFrame> owner = browser ? browser->GetFrame(entry->first.second) : nullptr;
    const bool same =
        owner && context && owner->GetV8Context() && owner->GetV8Context()->IsSame(context);
    entry = same ? js_functions_.erase(entry) : std::next(entry);
  }
}

bool CefJSBridge::RunJsFunction(const CefString& name, const CefString& parameters,
                                CefRefPtr<CefFrame> frame, int nativeCallbackId) {
  const auto found = js_functions_.find({name, frame->GetIdentifier()});
  if (found == js_functions_.end()) return false;
  CefRefPtr<CefV8Context> context = frame->GetV8Context();
  CefRefPtr<CefV8Value> function = found->second;
  if (!context || !function) return false;

  context->Enter();
  CefRefPtr<CefV8Value> result =
      function->ExecuteFunction(nullptr, {ParseInContext(context, parameters)});
  // Only an object, which includes arrays, is sent back. A number, a string or a failed call sends
  // no message, yet the method still gives true because the function was found and called.
  if (result && result->IsObject()) {
    auto message = CefProcessMessage::Create(u"ExecuteCppCallback");
    // Stringifying runs the page's JSON object, so it must happen before Exit.
    message->GetArgumentList().SetString(0, StringifyInContext(context, result));
    message->GetArgumentList().SetInt(1, nativeCallbackId);
    if (CefRefPtr<CefBrowser> browser = context->GetBrowser())
      browser->SendProcessMessage(PID_BROWSER, message);
  }
  context->Exit();
  return true;
}

bool CefJSBridge::RunCppFunction(const CefString&, const CefString&, int pageCallbackId,
                                 CefRefPtr<CefBrowser> browser) {
  auto message = CefProcessMessage::Create(u"ExecuteJsCallback");
  // The order is id, error flag, JSON text, matching the parameters of RunJsCallback.
  CefListValue& arguments = message->GetArgumentList();
  arguments.SetInt(0, pageCallbackId);
  arguments.SetBool(1, true);
  arguments.SetString(2, u"{\"message\":\"Function does not exist.\"}");
  browser->SendProcessMessage(PID_RENDERER, message);
  return false;
}

}  // namespace comp
