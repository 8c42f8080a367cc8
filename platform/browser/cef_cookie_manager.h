// The runtime's cookie store.
#pragma once

#include <vector>

#include "platform/browser/cef_types.h"

class CefCookieManager {
 public:
  // Null when the runtime does not run.
  static CefRefPtr<CefCookieManager> GetGlobalManager();

  virtual ~CefCookieManager() = default;
  // The schemes whose pages may keep cookies.
  virtual void SetSupportedSchemes(const std::vector<CefString>& schemes) = 0;
};
