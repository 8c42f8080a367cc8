// The page side's events: script set-up, contexts going away, focus and messages from the
// browser side. The page's thread.
#pragma once

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefDOMNode;
class CefFrame;
class CefProcessMessage;
class CefV8Context;

class CefRenderProcessHandler {
 public:
  virtual ~CefRenderProcessHandler() = default;
  virtual void OnWebKitInitialized() {}
  virtual void OnBrowserCreated(CefRefPtr<CefBrowser> /*browser*/) {}
  virtual void OnContextReleased(CefRefPtr<CefBrowser> /*browser*/, CefRefPtr<CefFrame> /*frame*/,
                                 CefRefPtr<CefV8Context> /*context*/) {}
  // `node` is null when nothing is focused.
  virtual void OnFocusedNodeChanged(CefRefPtr<CefBrowser> /*browser*/,
                                    CefRefPtr<CefFrame> /*frame*/, CefRefPtr<CefDOMNode> /*node*/) {
  }
  virtual bool OnProcessMessageReceived(CefRefPtr<CefBrowser> /*browser*/,
                                        cef_process_id_t /*source*/,
                                        CefRefPtr<CefProcessMessage> /*message*/) {
    return false;
  }
};
