/*
 * Reads and writes values under HKEY_LOCAL_MACHINE. The readers report no errors: a key or value
 * that cannot be read gives an empty text or "0", which callers cannot tell from a stored one. The
 * writer compares before it writes, and the version and processor texts are put together from the
 * readers.
 */
#include "launcher/registry_util.h"

#include <cstdint>

#include "base/string_util.h"
#include "platform/registry.h"

namespace {

constexpr const wchar_t* kCurrentVersionKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\";
// The WOW64 flag makes a 32-bit process read the 64-bit view of the registry instead of its
// redirected one.
constexpr REGSAM kReadAccess = KEY_READ | KEY_WOW64_64KEY;
constexpr size_t kTextBytes = 260;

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
  // Reading comes first with read access only, so an unchanged value needs no right to write. When
  // no key opens for reading, the write is still tried.
  if (HKEY key = OpenEither(keyPath, fallbackPath, KEY_READ)) {
    // 129 characters and the terminator; a longer stored value is simply written again.
    wchar_t stored[130] = {};
    // Registry strings may be stored without a terminator; the element held back from the size
    // stays zero and ends the text.
    DWORD size = sizeof(stored) - sizeof(wchar_t);
    DWORD type = REG_NONE;
    const bool read = RegQueryValueExW(key, valueName.c_str(), nullptr, &type,
                                       reinterpret_cast<LPBYTE>(stored), &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    // A value of another type counts as changed, even with equal text, and is replaced by a REG_SZ
    // one.
    if (read && type == REG_SZ && text == stored) return 0;
  }
  HKEY key = OpenEither(keyPath, fallbackPath, KEY_SET_VALUE);
  if (key == nullptr) return -1;
  // The size covers the terminator, as REG_SZ data requires: "abc" is written as four characters.
  const LSTATUS written =
      RegSetValueExW(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return written == ERROR_SUCCESS ? 1 : -1;
}

std::string RegQueryString(const std::wstring& subKey, const std::wstring& valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, kReadAccess, &key) != ERROR_SUCCESS) {
    return std::string();
  }
  wchar_t buffer[kTextBytes + 1] = {};  // the last unit stays a terminator
  DWORD size = kTextBytes * sizeof(wchar_t);
  const bool read = RegQueryValueExW(key, valueName.c_str(), nullptr, nullptr,
                                     reinterpret_cast<LPBYTE>(buffer), &size) == ERROR_SUCCESS;
  RegCloseKey(key);
  if (!read) return std::string();
  const std::string text = ui::StringUtil::WideToMbcs(buffer, ui::StringUtil::kCodePageUtf8);
  // The limit applies again to the UTF-8 form, and a longer text is dropped, not cut: 100
  // characters of three bytes each fit the buffer but make 300 bytes, so the result is empty.
  return text.size() < kTextBytes ? text : std::string();
}

std::string RegQueryDwordText(const std::wstring& subKey, const std::wstring& valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, kReadAccess, &key) != ERROR_SUCCESS) {
    return "0";
  }
  uint32_t number = 0;
  // Data larger than these four bytes fails the query and gives "0".
  DWORD size = sizeof(number);
  const bool read = RegQueryValueExW(key, valueName.c_str(), nullptr, nullptr,
                                     reinterpret_cast<LPBYTE>(&number), &size) == ERROR_SUCCESS;
  RegCloseKey(key);
  return read ? std::to_string(number) : "0";
}

// Values of 10, 0 and "19045" give "10.0.19045"; where the two numbers do not exist, the text
// starts with "0.0.".
std::string GetSystemVersionText() {
  return RegQueryDwordText(kCurrentVersionKey, L"CurrentMajorVersionNumber") + "." +
         RegQueryDwordText(kCurrentVersionKey, L"CurrentMinorVersionNumber") + "." +
         RegQueryString(kCurrentVersionKey, L"CurrentBuild");
}

std::string GetCpuName() {
  return RegQueryString(L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0\\",
                        L"ProcessorNameString");
}
