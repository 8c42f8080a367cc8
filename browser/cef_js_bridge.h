// The tables of the script bridge between pages and the launcher. The page side keeps the
// pages' callbacks waiting for an answer and the functions pages registered, per frame; the
// launcher's side answers pages' calls. The launcher offers pages no native function, so
// every call from a page is answered with the error "Function does not exist.".
//
// The page side runs on the page's thread, the launcher's side on the runtime's thread that
// delivers the page's message; each object is used from one of them only.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefFrame;
class CefV8Context;
class CefV8Value;

namespace comp {

class CefJSBridge {
 public:
  // --- Page side.
  // Sends "CallCppFunction" and keeps the callback until its answer; false when the next id
  // is still waiting.
  bool SendCppCall(const CefString& name, const CefString& parameters,
                   CefRefPtr<CefV8Value> callback);
  // Calls the waiting callback of the id with (has error, the parsed result) and forgets it;
  // false when no callback waits under the id.
  bool RunJsCallback(int id, bool hasError, const CefString& resultJson);
  // Drops the callbacks waiting in the context.
  void DropContextCallbacks(CefRefPtr<CefV8Context> context);
  // Registers a page function under the name in the current context's frame; false when the
  // frame has one of that name already, which stays.
  bool AddJsFunction(const CefString& name, CefRefPtr<CefV8Value> function);
  // Forgets the functions registered in the frame's current context.
  void DropFrameJsFunctions(CefRefPtr<CefFrame> frame);
  // Calls the frame's function of the name with the parsed parameters; an object it returns
  // goes back as "ExecuteCppCallback". False when the frame has no such function.
  bool RunJsFunction(const CefString& name, const CefString& parameters, CefRefPtr<CefFrame> frame,
                     int nativeCallbackId);

  // --- Launcher's side.
  // Answers a page's call with the error reply, as no native function is offered; false.
  bool RunCppFunction(const CefString& name, const CefString& parameters, int pageCallbackId,
                      CefRefPtr<CefBrowser> browser);

 private:
  using JsCallback = std::pair<CefRefPtr<CefV8Context>, CefRefPtr<CefV8Value>>;

  int next_js_callback_id_ = 0;
  std::map<int, JsCallback> js_callbacks_;
  std::map<std::pair<CefString, int64_t>, CefRefPtr<CefV8Value>> js_functions_;
};

}  // namespace comp
