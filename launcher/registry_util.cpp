#include "launcher/registry_util.h"

#include "platform/registry.h"

namespace {

// Opens the key, else the fallback; null when neither opens.
HKEY OpenEither(const std::wstring& keyPath, const std::wstring& fallbackPath, REGSAM access) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, access, &key) == ERROR_SUCCESS) {
    return key;
  }
  if (!fallbackPath.empty() &&
      RegOpenKeyExW(HKEY_LOCAL_MACHINE, fallbackPath.c_str(), 0, access, &key) == ERROR_SUCCESS) {
    return key;
  }
  return nullptr;
}

}  // namespace

int SetRegistryStringIfChanged(const std::wstring& keyPath, const std::wstring& fallbackPath,
                               const std::wstring& valueName, const std::wstring& text) {
  if (HKEY key = OpenEither(keyPath, fallbackPath, KEY_READ)) {
    // 129 characters and the terminator; a longer stored value is simply written again.
    wchar_t stored[130] = {};
    DWORD size = sizeof(stored) - sizeof(wchar_t);
    DWORD type = REG_NONE;
    const bool read = RegQueryValueExW(key, valueName.c_str(), nullptr, &type,
                                       reinterpret_cast<LPBYTE>(stored), &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (read && type == REG_SZ && text == stored) return 0;
  }
  HKEY key = OpenEither(keyPath, fallbackPath, KEY_SET_VALUE);
  if (key == nullptr) return -1;
  const LSTATUS written =
      RegSetValueExW(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return written == ERROR_SUCCESS ? 1 : -1;
}
