// The records handed to the runtime when it starts and when it makes a browser.
#pragma once

#include "platform/browser/cef_types.h"
#include "platform/win_types.h"

// The launcher's own arguments, for a runtime that looks at them.
struct CefMainArgs {
  int argc = 0;
  char** argv = nullptr;
};

// How the runtime runs; zero-filled by the caller, then filled by the manager.
struct CefSettings {
  bool no_sandbox = false;
  bool single_process = false;
  bool multi_threaded_message_loop = false;
  bool windowless_rendering_enabled = false;
  int log_severity = 0;
  int remote_debugging_port = 0;
  CefString cache_path;
  CefString log_file;
  CefString browser_subprocess_path;
};

// Where a browser shows: off-screen views name the window that hosts them.
struct CefWindowInfo {
  HWND parent_window = nullptr;
  bool windowless_rendering_enabled = false;
  bool transparent_painting_enabled = false;

  void SetAsWindowless(HWND parent, bool transparent) {
    parent_window = parent;
    windowless_rendering_enabled = true;
    transparent_painting_enabled = transparent;
  }
};

// Per-browser settings; the launcher keeps the runtime's defaults.
struct CefBrowserSettings {};

struct CefPoint {
  int x = 0;
  int y = 0;
};
