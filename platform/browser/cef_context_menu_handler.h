// The page's context menu. Runtime threads.
#pragma once

#include "platform/browser/cef_types.h"

class CefBrowser;
class CefFrame;

// The items of a context menu about to be shown.
class CefMenuModel {
 public:
  virtual ~CefMenuModel() = default;
  virtual int GetCount() = 0;
  virtual bool Clear() = 0;
};

class CefContextMenuHandler {
 public:
  virtual ~CefContextMenuHandler() = default;
  // A menu left empty is not shown.
  virtual void OnBeforeContextMenu(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                                   CefRefPtr<CefMenuModel> model) = 0;
};
