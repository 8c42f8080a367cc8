// A page's alert, confirm and prompt dialogs. Runtime threads.
#pragma once

#include "platform/browser/cef_types.h"

class CefBrowser;

class CefJSDialogHandler {
 public:
  virtual ~CefJSDialogHandler() = default;
  // With suppressMessage set the dialog is not shown; true means the handler shows it itself.
  virtual bool OnJSDialog(CefRefPtr<CefBrowser> browser, const CefString& originUrl,
                          const CefString& messageText, bool& suppressMessage) = 0;
};
