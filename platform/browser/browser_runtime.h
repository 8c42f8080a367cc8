// The one contract between the launcher's browser code and a browser runtime. A runtime may
// run in this process or drive one in another; every call returns without waiting for a page.
//
// Threads: Initialize and Shutdown on the launcher's main thread; CreateBrowser, PostTask and
// CurrentlyOn from any thread; the script calls on the runtime's page thread.
#pragma once

#include <memory>

#include "platform/browser/cef_settings.h"
#include "platform/browser/cef_types.h"

class CefApp;
class CefClient;
class CefCookieManager;
class CefTask;
class CefV8Context;
class CefV8Handler;
class CefV8Value;

namespace platform {

class BrowserRuntime {
 public:
  virtual ~BrowserRuntime() = default;

  virtual int ExecuteProcess(const CefMainArgs& args, CefRefPtr<CefApp> app) = 0;
  virtual bool Initialize(const CefMainArgs& args, const CefSettings& settings,
                          CefRefPtr<CefApp> app) = 0;
  virtual void Shutdown() = 0;

  virtual bool CreateBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client,
                             const CefString& url, const CefBrowserSettings& settings) = 0;
  virtual bool PostTask(cef_thread_id_t thread, CefRefPtr<CefTask> task) = 0;
  virtual bool CurrentlyOn(cef_thread_id_t thread) = 0;
  virtual CefRefPtr<CefCookieManager> GlobalCookieManager() = 0;

  virtual bool RegisterExtension(const CefString& name, const CefString& code,
                                 CefRefPtr<CefV8Handler> handler) = 0;
  virtual CefRefPtr<CefV8Context> CurrentContext() = 0;
  virtual CefRefPtr<CefV8Value> CreateBool(bool value) = 0;
  virtual CefRefPtr<CefV8Value> CreateString(const CefString& value) = 0;
};

// One row of the runtime table.
struct BrowserRuntimeEntry {
  const char* name;
  const char* description;
  // Null when the runtime cannot run here.
  std::unique_ptr<BrowserRuntime> (*create)();
  // Taken only when named, never as a fallback.
  bool onlyWhenNamed;
};

// The runtime of this process, chosen at first use: the one named by the environment
// variable LAUNCHER_BROWSER_RUNTIME, else the first row whose create succeeds and that may be
// taken unnamed. The choice is logged. Any thread.
BrowserRuntime& ActiveBrowserRuntime();
const char* ActiveBrowserRuntimeName();

}  // namespace platform
