// The runtime of a build or machine without one: nothing starts, no browser is made, and the
// launcher shows placeholder views.
#pragma once

#include <memory>

#include "platform/browser/browser_runtime.h"

namespace platform {

class NoneRuntime : public BrowserRuntime {
 public:
  static std::unique_ptr<BrowserRuntime> Create();

  int ExecuteProcess(const CefMainArgs& args, CefRefPtr<CefApp> app) override;
  bool Initialize(const CefMainArgs& args, const CefSettings& settings,
                  CefRefPtr<CefApp> app) override;
  void Shutdown() override {}
  bool CreateBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client, const CefString& url,
                     const CefBrowserSettings& settings) override;
  bool PostTask(cef_thread_id_t thread, CefRefPtr<CefTask> task) override;
  bool CurrentlyOn(cef_thread_id_t thread) override;
  CefRefPtr<CefCookieManager> GlobalCookieManager() override { return nullptr; }
  bool RegisterExtension(const CefString& name, const CefString& code,
                         CefRefPtr<CefV8Handler> handler) override;
  CefRefPtr<CefV8Context> CurrentContext() override { return nullptr; }
  CefRefPtr<CefV8Value> CreateBool(bool value) override;
  CefRefPtr<CefV8Value> CreateString(const CefString& value) override;
};

}  // namespace platform
