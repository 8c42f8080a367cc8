/*
 * Converts text through one central pair of loops between UTF-16 and wide text, with UTF-8 reached
 * by going through wide text. Both loops take one wchar_t as a whole code point, so they need a
 * 32-bit wchar_t. Surrogates without a partner are replaced, not passed on, and no call reports an
 * error.
 */
#include "platform/browser/cef_string_conversion.h"

#include "platform/kernel/utf_convert.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

CefString CefStringFromWide(std::wstring_view text) {
  CefString out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    const char32_t code = static_cast<char32_t>(c);
    if (code >= 0x10000 && code <= 0x10FFFF) {
      // U+1F600 leaves the offset 0xF600: its top ten bits, 0x3D, give 0xD83D and its low ten,
      // 0x200, give 0xDE00.
      const char32_t offset = code - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    } else if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out.push_back(static_cast<char16_t>(kReplacement));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
  }
  return out;
}

std::wstring CefStringToWide(const CefString& text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      const char32_t code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      out.push_back(static_cast<wchar_t>(code));
      // Steps over the low half just used; otherwise the next round would add a replacement for
      // it.
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      out.push_back(static_cast<wchar_t>(kReplacement));
    } else {
      out.push_back(static_cast<wchar_t>(unit));
    }
  }
  return out;
}

CefString CefStringFromUtf8(std::string_view text) {
  return CefStringFromWide(platform::Utf8ToWide(text));
}

std::string CefStringToUtf8(const CefString& text) {
  return platform::WideToUtf8(CefStringToWide(text));
}
