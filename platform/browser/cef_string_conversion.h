// Conversions between the runtime's UTF-16 text and the launcher's UTF-8 and wide text.
// Invalid input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "platform/browser/cef_types.h"

CefString CefStringFromUtf8(std::string_view text);
std::string CefStringToUtf8(const CefString& text);
CefString CefStringFromWide(std::wstring_view text);
std::wstring CefStringToWide(const CefString& text);
