#include "platform/browser/none/none_runtime.h"

namespace platform {

std::unique_ptr<BrowserRuntime> NoneRuntime::Create() { return std::make_unique<NoneRuntime>(); }

// This process is the launcher, never a helper of the runtime.
int NoneRuntime::ExecuteProcess(const CefMainArgs&, CefRefPtr<CefApp>) { return -1; }

bool NoneRuntime::Initialize(const CefMainArgs&, const CefSettings&, CefRefPtr<CefApp>) {
  return false;
}

bool NoneRuntime::CreateBrowser(const CefWindowInfo&, CefRefPtr<CefClient>, const CefString&,
                                const CefBrowserSettings&) {
  return false;
}

bool NoneRuntime::PostTask(cef_thread_id_t, CefRefPtr<CefTask>) { return false; }
bool NoneRuntime::CurrentlyOn(cef_thread_id_t) { return false; }

bool NoneRuntime::RegisterExtension(const CefString&, const CefString&, CefRefPtr<CefV8Handler>) {
  return false;
}

CefRefPtr<CefV8Value> NoneRuntime::CreateBool(bool) { return nullptr; }
CefRefPtr<CefV8Value> NoneRuntime::CreateString(const CefString&) { return nullptr; }

}  // namespace platform
