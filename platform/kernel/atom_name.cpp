/*
 * Turns text and integer names into keys that can be compared as plain strings.
 */
#include "platform/kernel/atom_name.h"

#include <cwctype>

namespace platform {

std::wstring UpperCase(std::wstring text) {
  for (auto& c : text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return text;
}

std::wstring AtomKey(LPCWSTR name) {
  // Tested first because an integer name is no readable address; null gives "#0".
  if (IS_INTRESOURCE(name)) return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
  return UpperCase(name);
}

}  // namespace platform
