// The process-wide decisions the runtime asks of the launcher: switches, and the handlers of
// the browser side and of the page side.
#pragma once

#include "platform/browser/cef_types.h"

class CefBrowserProcessHandler;
class CefCommandLine;
class CefRenderProcessHandler;

class CefApp {
 public:
  virtual ~CefApp() = default;
  // On the thread that starts the runtime; an empty process type is the browser process.
  virtual void OnBeforeCommandLineProcessing(const CefString& /*processType*/,
                                             CefRefPtr<CefCommandLine> /*commandLine*/) {}
  virtual void OnRegisterCustomSchemes() {}
  virtual CefRefPtr<CefBrowserProcessHandler> GetBrowserProcessHandler() { return nullptr; }
  virtual CefRefPtr<CefRenderProcessHandler> GetRenderProcessHandler() { return nullptr; }
};
