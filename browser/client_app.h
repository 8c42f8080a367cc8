// The application object the runtime asks for process-wide decisions: the browser process's
// switches and cookie schemes, and on the page side the page object "RazUduRazOzedidov", its
// bridge, focus reports and the bridge's messages.
#pragma once

#include <memory>
#include <vector>

#include "platform/browser/cef_app.h"
#include "platform/browser/cef_browser_process_handler.h"
#include "platform/browser/cef_render_process_handler.h"

namespace comp {

class CefJSBridge;

class ClientApp : public CefApp,
                  public CefBrowserProcessHandler,
                  public CefRenderProcessHandler,
                  public std::enable_shared_from_this<ClientApp> {
 public:
  // The script that defines the page object in every page context.
  static const char16_t kExtensionCode[];

  // --- Application; the thread that starts the runtime.
  void OnBeforeCommandLineProcessing(const CefString& processType,
                                     CefRefPtr<CefCommandLine> commandLine) override;
  void OnRegisterCustomSchemes() override;
  CefRefPtr<CefBrowserProcessHandler> GetBrowserProcessHandler() override;
  CefRefPtr<CefRenderProcessHandler> GetRenderProcessHandler() override;

  // --- Browser process; the runtime's UI thread.
  void OnContextInitialized() override;

  // --- Page side; the page's thread.
  void OnWebKitInitialized() override;
  void OnBrowserCreated(CefRefPtr<CefBrowser> browser) override;
  void OnContextReleased(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                         CefRefPtr<CefV8Context> context) override;
  void OnFocusedNodeChanged(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                            CefRefPtr<CefDOMNode> node) override;
  bool OnProcessMessageReceived(CefRefPtr<CefBrowser> browser, cef_process_id_t source,
                                CefRefPtr<CefProcessMessage> message) override;

 private:
  void MakeBridge();

  std::shared_ptr<CefJSBridge> render_bridge_;
  std::vector<CefString> cookieable_schemes_;
  bool last_node_editable_ = false;
};

}  // namespace comp
