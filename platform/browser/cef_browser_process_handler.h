// The browser side's process-wide events. The runtime's UI thread.
#pragma once

class CefBrowserProcessHandler {
 public:
  virtual ~CefBrowserProcessHandler() = default;
  // The runtime's context exists.
  virtual void OnContextInitialized() {}
};
