#include "platform/kernel/handle_table.h"

namespace platform {

HandleTable& HandleTable::GetInstance() {
  // Never destroyed: a lock held until exit is released by the process's end.
  static auto* instance = new HandleTable;
  return *instance;
}

HANDLE HandleTable::Add(std::unique_ptr<NamedLock> lock) {
  std::lock_guard guard(mutex_);
  const auto handle = reinterpret_cast<HANDLE>(next_);
  next_ += 4;
  objects_[handle] = std::move(lock);
  return handle;
}

bool HandleTable::Close(HANDLE handle) {
  std::unique_ptr<NamedLock> closing;
  std::lock_guard guard(mutex_);
  const auto it = objects_.find(handle);
  if (it == objects_.end()) return false;
  closing = std::move(it->second);
  objects_.erase(it);
  return true;
}

}  // namespace platform
