#include "platform/registry.h"

#include <cstring>
#include <cwctype>
#include <mutex>
#include <set>
#include <string>

#include "platform/autostart_entry.h"
#include "platform/kernel/utf_convert.h"
#include "platform/registry_store.h"
#include "platform/system_facts.h"

namespace {

constexpr uint32_t kCurrentUser = 0x80000001;
constexpr uint32_t kLocalMachine = 0x80000002;
constexpr const char* kRunKey = "software\\microsoft\\windows\\currentversion\\run";

struct OpenKey {
  uint32_t root;
  std::string path;  // normalised
  REGSAM access;
};

std::mutex& KeysLock() {
  static std::mutex lock;
  return lock;
}

// Keys handed out and not closed yet; guarded by KeysLock().
std::set<OpenKey*>& OpenKeys() {
  static std::set<OpenKey*> keys;
  return keys;
}

// Lower case, "/" as "\", no empty components, and the 32-bit view folded into the native one.
std::string NormaliseKey(const std::wstring& path) {
  std::wstring lowered;
  for (wchar_t c : path) lowered += c == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(c));
  std::string out;
  size_t start = 0;
  while (start <= lowered.size()) {
    size_t end = lowered.find(L'\\', start);
    if (end == std::wstring::npos) end = lowered.size();
    const std::wstring part = lowered.substr(start, end - start);
    const bool folded = part == L"wow6432node" && out == "software";
    if (!part.empty() && !folded) out += (out.empty() ? "" : "\\") + platform::WideToUtf8(part);
    start = end + 1;
  }
  return out;
}

std::string NormaliseName(LPCWSTR name) {
  std::wstring lowered;
  for (const wchar_t* c = name != nullptr ? name : L""; *c != 0; ++c) {
    lowered += static_cast<wchar_t>(std::towlower(*c));
  }
  return platform::WideToUtf8(lowered);
}

// The open key behind the handle; null for a handle that is not one of ours.
OpenKey* Lookup(HKEY key) {
  OpenKey* open = reinterpret_cast<OpenKey*>(key);
  std::lock_guard<std::mutex> guard(KeysLock());
  return OpenKeys().count(open) != 0 ? open : nullptr;
}

bool IsRunKey(const OpenKey& key) { return key.path == kRunKey; }

// Copies a value into the caller's buffer with the registry's size rules.
LSTATUS DeliverValue(DWORD type, const BYTE* bytes, DWORD size, LPDWORD typeOut, LPBYTE data,
                     LPDWORD dataSize) {
  if (typeOut != nullptr) *typeOut = type;
  if (dataSize == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
  const DWORD capacity = *dataSize;
  *dataSize = size;
  if (data == nullptr) return ERROR_SUCCESS;
  if (capacity < size) return ERROR_MORE_DATA;
  if (size != 0) std::memcpy(data, bytes, size);
  return ERROR_SUCCESS;
}

// The text of REG_SZ data: wchar_t units up to the first NUL or the end.
std::wstring TextOf(const BYTE* data, DWORD size) {
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), data, text.size() * sizeof(wchar_t));
  const size_t nul = text.find(L'\0');
  if (nul != std::wstring::npos) text.resize(nul);
  return text;
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM desired, PHKEY result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  uint32_t root = 0;
  std::string base;
  if (key == HKEY_CURRENT_USER) {
    root = kCurrentUser;
  } else if (key == HKEY_LOCAL_MACHINE) {
    root = kLocalMachine;
  } else if (OpenKey* parent = Lookup(key)) {
    root = parent->root;
    base = parent->path;
  } else {
    return ERROR_INVALID_HANDLE;
  }
  const std::string sub = NormaliseKey(subKey != nullptr ? subKey : L"");
  auto* open = new OpenKey{root,
                           base.empty()  ? sub
                           : sub.empty() ? base
                                         : base + "\\" + sub,
                           desired};
  {
    std::lock_guard<std::mutex> guard(KeysLock());
    OpenKeys().insert(open);
  }
  *result = reinterpret_cast<HKEY>(open);
  return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
  OpenKey* open = reinterpret_cast<OpenKey*>(key);
  {
    std::lock_guard<std::mutex> guard(KeysLock());
    if (OpenKeys().erase(open) == 0) return ERROR_INVALID_HANDLE;
  }
  delete open;
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data,
                         LPDWORD dataSize) {
  const OpenKey* open = Lookup(key);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  if ((open->access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
  if (IsRunKey(*open)) {
    std::wstring command;
    if (!platform::AutostartEntry(valueName != nullptr ? valueName : L"").Read(command)) {
      return ERROR_FILE_NOT_FOUND;
    }
    return DeliverValue(REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                        static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)), type, data,
                        dataSize);
  }
  // A value set in the store wins over what the system says of itself.
  platform::RegistryStore::Value value;
  const std::string name = NormaliseName(valueName);
  if (!platform::RegistryStore::Get(open->root, open->path, name, value) &&
      !(open->root == kLocalMachine && platform::SystemFacts::Get(open->path, name, value))) {
    return ERROR_FILE_NOT_FOUND;
  }
  return DeliverValue(value.type, value.data.data(), static_cast<DWORD>(value.data.size()), type,
                      data, dataSize);
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data,
                       DWORD dataSize) {
  const OpenKey* open = Lookup(key);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  if ((open->access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
  if (data == nullptr && dataSize != 0) return ERROR_INVALID_PARAMETER;
  if (IsRunKey(*open)) {
    if (type != REG_SZ && type != REG_EXPAND_SZ) return ERROR_INVALID_PARAMETER;
    const bool written = platform::AutostartEntry(valueName != nullptr ? valueName : L"")
                             .Write(TextOf(data, dataSize));
    return written ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
  }
  platform::RegistryStore::Value value{type, std::vector<uint8_t>(data, data + dataSize)};
  return platform::RegistryStore::Set(open->root, open->path, NormaliseName(valueName), value)
             ? ERROR_SUCCESS
             : ERROR_ACCESS_DENIED;
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  const OpenKey* open = Lookup(key);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  if ((open->access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
  if (IsRunKey(*open)) {
    const platform::AutostartEntry entry(valueName != nullptr ? valueName : L"");
    std::wstring command;
    if (!entry.Read(command)) return ERROR_FILE_NOT_FOUND;
    return entry.Remove() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
  }
  return platform::RegistryStore::Remove(open->root, open->path, NormaliseName(valueName))
             ? ERROR_SUCCESS
             : ERROR_FILE_NOT_FOUND;
}
