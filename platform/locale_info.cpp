#include "platform/locale_info.h"

#include <string>

#include "platform/locale_name.h"
#include "platform/win_error.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The ISO 3166 two-letter code of the system default locale's territory; empty when it has
// none.
std::wstring SystemCountryCode() {
  const std::string territory =
      platform::SplitLocaleName(platform::LocaleNameForCategory("LC_ADDRESS")).territory;
  if (territory.size() != 2 || !IsAsciiLetter(territory[0]) || !IsAsciiLetter(territory[1])) {
    return std::wstring();
  }
  std::wstring code;
  for (char c : territory) code.push_back(static_cast<wchar_t>(c >= 'a' ? c - 'a' + 'A' : c));
  return code;
}

}  // namespace

int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int size) {
  const std::wstring value = locale == LOCALE_SYSTEM_DEFAULT && type == LOCALE_SISO3166CTRYNAME
                                 ? SystemCountryCode()
                                 : std::wstring();
  if (value.empty() || size < 0 || (size > 0 && data == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int needed = static_cast<int>(value.size()) + 1;
  if (size == 0) return needed;
  if (size < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  value.copy(data, value.size());
  data[value.size()] = L'\0';
  return needed;
}
