// One browser of the runtime: its frames, its host and its message channel to the page side.
// Any thread.
#pragma once

#include <cstdint>

#include "platform/browser/cef_types.h"

class CefBrowserHost;
class CefFrame;
class CefProcessMessage;

class CefBrowser {
 public:
  virtual ~CefBrowser() = default;
  virtual CefRefPtr<CefBrowserHost> GetHost() = 0;
  virtual CefRefPtr<CefFrame> GetMainFrame() = 0;
  // Null when the browser has no frame with that id.
  virtual CefRefPtr<CefFrame> GetFrame(int64_t identifier) = 0;
  virtual int GetIdentifier() = 0;
  virtual bool IsSame(CefRefPtr<CefBrowser> that) = 0;
  virtual void Reload() = 0;
  // Delivers the message to the other side; false when it cannot be sent.
  virtual bool SendProcessMessage(cef_process_id_t target,
                                  CefRefPtr<CefProcessMessage> message) = 0;
};
