// The runtime's free functions and static members, each handed to the active runtime.
#include "platform/browser/cef_runtime_api.h"

#include "platform/browser/browser_runtime.h"
#include "platform/browser/cef_browser_host.h"
#include "platform/browser/cef_cookie_manager.h"
#include "platform/browser/cef_task.h"
#include "platform/browser/cef_v8_context.h"
#include "platform/browser/cef_v8_handler.h"
#include "platform/browser/cef_v8_value.h"

using platform::ActiveBrowserRuntime;

// ActiveBrowserRuntime() is asked afresh on every call in these wrappers; none of them keeps a
// runtime of its own.
int CefExecuteProcess(const CefMainArgs& args, CefRefPtr<CefApp> app) {
  return ActiveBrowserRuntime().ExecuteProcess(args, std::move(app));
}

bool CefInitialize(const CefMainArgs& args, const CefSettings& settings, CefRefPtr<CefApp> app) {
  return ActiveBrowserRuntime().Initialize(args, settings, std::move(app));
}

void cef_shutdown() { ActiveBrowserRuntime().Shutdown(); }

// The by-value reference is moved on, so a caller that kept its own copy still holds the task
// afterwards. The runtime's answer goes back unchanged, and a caller must check it to know whether
// the task was queued.
bool CefPostTask(cef_thread_id_t thread, CefRefPtr<CefTask> task) {
  return ActiveBrowserRuntime().PostTask(thread, std::move(task));
}

bool CefCurrentlyOn(cef_thread_id_t thread) { return ActiveBrowserRuntime().CurrentlyOn(thread); }

// The result only tells whether the request was accepted; the browser itself is not returned here.
bool CefBrowserHost::CreateBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client,
                                   const CefString& url, const CefBrowserSettings& settings) {
  return ActiveBrowserRuntime().CreateBrowser(window, std::move(client), url, settings);
}

CefRefPtr<CefCookieManager> CefCookieManager::GetGlobalManager() {
  return ActiveBrowserRuntime().GlobalCookieManager();
}

bool CefRegisterExtension(const CefString& name, const CefString& code,
                          CefRefPtr<CefV8Handler> handler) {
  return ActiveBrowserRuntime().RegisterExtension(name, code, std::move(handler));
}

// The answer can be null, so callers test it before entering the context or asking for its frame.
CefRefPtr<CefV8Context> CefV8Context::GetCurrentContext() {
  return ActiveBrowserRuntime().CurrentContext();
}

// CefV8Value is abstract, so the runtime has to supply the concrete object, as it does for strings
// below.
CefRefPtr<CefV8Value> CefV8Value::CreateBool(bool value) {
  return ActiveBrowserRuntime().CreateBool(value);
}

CefRefPtr<CefV8Value> CefV8Value::CreateString(const CefString& value) {
  return ActiveBrowserRuntime().CreateString(value);
}
