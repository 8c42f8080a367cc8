// Resources of the executable, from the tables the build embeds.
#include <mutex>
#include <string>
#include <vector>

#include "platform/kernel/atom_name.h"
#include "platform/resource_table.h"
#include "platform/win_error.h"
#include "platform/win_process.h"
#include "platform/win_resource.h"

namespace {

std::mutex& TablesMutex() {
  static std::mutex mutex;
  return mutex;
}

// Guarded by TablesMutex(); filled during static initialisation.
std::vector<const platform::EmbeddedResource*>& Entries() {
  static std::vector<const platform::EmbeddedResource*> entries;
  return entries;
}

bool IsOwnModule(HMODULE module) { return !module || module == GetModuleHandleW(nullptr); }

}  // namespace

namespace platform {

void RegisterEmbeddedResources(const EmbeddedResource* entries, size_t count) {
  std::lock_guard lock(TablesMutex());
  for (size_t i = 0; i < count; ++i) Entries().push_back(&entries[i]);
}

}  // namespace platform

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  if (!IsOwnModule(module) || !name || !type) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  const std::wstring nameKey = platform::AtomKey(name);
  const std::wstring typeKey = platform::AtomKey(type);
  bool typeSeen = false;
  std::lock_guard lock(TablesMutex());
  for (const auto* entry : Entries()) {
    if (platform::AtomKey(entry->type) != typeKey) continue;
    typeSeen = true;
    if (platform::AtomKey(entry->name) == nameKey) {
      return reinterpret_cast<HRSRC>(const_cast<platform::EmbeddedResource*>(entry));
    }
  }
  SetLastError(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
  return nullptr;
}

namespace {
const platform::EmbeddedResource* EntryOf(HMODULE module, HRSRC resource) {
  if (!IsOwnModule(module) || !resource) return nullptr;
  return reinterpret_cast<const platform::EmbeddedResource*>(resource);
}
}  // namespace

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  const auto* entry = EntryOf(module, resource);
  return entry ? const_cast<unsigned char*>(entry->data) : nullptr;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  const auto* entry = EntryOf(module, resource);
  return entry ? static_cast<DWORD>(*entry->size) : 0;
}

LPVOID LockResource(HGLOBAL resourceData) { return resourceData; }
