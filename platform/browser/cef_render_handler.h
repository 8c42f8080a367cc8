// The off-screen view: the runtime asks where the view lies and hands over its frames.
// Runtime threads; the questions must be answered without waiting for another thread.
#pragma once

#include <vector>

#include "platform/browser/cef_types.h"

class CefBrowser;

class CefRenderHandler {
 public:
  using RectList = std::vector<CefRect>;

  virtual ~CefRenderHandler() = default;
  virtual bool GetRootScreenRect(CefRefPtr<CefBrowser> browser, CefRect& rect) = 0;
  virtual bool GetViewRect(CefRefPtr<CefBrowser> browser, CefRect& rect) = 0;
  virtual bool GetScreenPoint(CefRefPtr<CefBrowser> browser, int viewX, int viewY, int& screenX,
                              int& screenY) = 0;
  virtual void OnPopupShow(CefRefPtr<CefBrowser> browser, bool show) = 0;
  virtual void OnPopupSize(CefRefPtr<CefBrowser> browser, const CefRect& rect) = 0;
  // `buffer` holds width x height 32-bit BGRA pixels, top row first; it is the runtime's again
  // once the call returns.
  virtual void OnPaint(CefRefPtr<CefBrowser> browser, cef_paint_element_type_t type,
                       const RectList& dirtyRects, const void* buffer, int width, int height) = 0;
};
