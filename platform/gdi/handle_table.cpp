/*
 * Tracks live GDI objects in one process-wide set under a mutex, with the object's address as its
 * handle, so a stale or foreign handle is looked up without being dereferenced.
 */
#include "platform/gdi/handle_table.h"

namespace platform::gdi {

HandleTable& HandleTable::GetInstance() {
  static HandleTable* table = new HandleTable();  // lives to the end of the process
  return *table;
}

void* HandleTable::Add(GdiObject* object) {
  std::lock_guard<std::mutex> lock(mutex_);
  live_.insert(object);
  return object;
}

bool HandleTable::Delete(const void* handle) {
  GdiObject* object = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = live_.find(handle);
    if (it == live_.end()) return false;
    object = static_cast<GdiObject*>(const_cast<void*>(*it));
    live_.erase(it);
  }
  // Destroyed after the lock is released, so a destructor may use the table without deadlocking.
  delete object;
  return true;
}

GdiObject* HandleTable::Find(const void* handle) const {
  if (!handle) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  return live_.count(handle) ? static_cast<GdiObject*>(const_cast<void*>(handle)) : nullptr;
}

}  // namespace platform::gdi
