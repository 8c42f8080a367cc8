// What the runtime asks of the launcher about the browsers made with this client. The
// runtime calls on its own threads; a getter that returns null leaves that kind of event to
// the runtime's own defaults.
#pragma once

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefContextMenuHandler;
class CefDisplayHandler;
class CefJSDialogHandler;
class CefLifeSpanHandler;
class CefLoadHandler;
class CefProcessMessage;
class CefRenderHandler;
class CefRequestHandler;

class CefClient {
 public:
  virtual ~CefClient() = default;
  virtual CefRefPtr<CefContextMenuHandler> GetContextMenuHandler() { return nullptr; }
  virtual CefRefPtr<CefDisplayHandler> GetDisplayHandler() { return nullptr; }
  virtual CefRefPtr<CefJSDialogHandler> GetJSDialogHandler() { return nullptr; }
  virtual CefRefPtr<CefLifeSpanHandler> GetLifeSpanHandler() { return nullptr; }
  virtual CefRefPtr<CefLoadHandler> GetLoadHandler() { return nullptr; }
  virtual CefRefPtr<CefRenderHandler> GetRenderHandler() { return nullptr; }
  virtual CefRefPtr<CefRequestHandler> GetRequestHandler() { return nullptr; }
  // A message from a page's side; true when it was taken.
  virtual bool OnProcessMessageReceived(CefRefPtr<CefBrowser> /*browser*/,
                                        cef_process_id_t /*source*/,
                                        CefRefPtr<CefProcessMessage> /*message*/) {
    return false;
  }
};
