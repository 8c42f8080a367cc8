// The process's kernel-object handles (named locks, and unnamed objects that are only
// tokens). CloseHandle removes them.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/kernel/named_lock.h"
#include "platform/win_types.h"

namespace platform {

class HandleTable {
 public:
  static HandleTable& GetInstance();

  // A null lock makes a handle for an unnamed object.
  HANDLE Add(std::unique_ptr<NamedLock> lock);
  bool Close(HANDLE handle);

 private:
  std::mutex mutex_;  // guards objects_ and next_
  std::map<HANDLE, std::unique_ptr<NamedLock>> objects_;
  uintptr_t next_ = 0x100;
};

}  // namespace platform
