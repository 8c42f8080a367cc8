// The live GDI objects of the process. A handle is the object's address, but it is only ever
// turned back into an object after the table confirms that it is live and of the expected
// kind, so stale or foreign handles fail instead of touching freed memory.
#pragma once

#include <mutex>
#include <unordered_set>

#include "platform/gdi/gdi_object.h"

namespace platform::gdi {

class HandleTable {
 public:
  static HandleTable& GetInstance();

  // Takes ownership of the object and returns its handle value.
  void* Add(GdiObject* object);
  // Removes and deletes the object; false when the handle is not live.
  bool Delete(const void* handle);
  // The live object behind a handle, or null.
  GdiObject* Find(const void* handle) const;

  template <typename T>
  T* FindAs(const void* handle, DWORD kind) const {
    GdiObject* object = Find(handle);
    return object && object->kind() == kind ? static_cast<T*>(object) : nullptr;
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_set<const void*> live_;  // guarded by mutex_
};

}  // namespace platform::gdi
