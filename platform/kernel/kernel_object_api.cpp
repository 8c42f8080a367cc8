// Named semaphores and mutexes that mark a running program.
#include "platform/kernel/handle_table.h"
#include "platform/win_error.h"
#include "platform/win_kernel.h"

using platform::HandleTable;
using platform::NamedLock;

namespace {

// A caller learns whether the name was already taken from the last error, not from the handle:
// both cases return a valid one. An unnamed object is a handle without a lock.
HANDLE CreateNamed(LPCWSTR name) {
  if (!name || !*name) {
    SetLastError(ERROR_SUCCESS);
    return HandleTable::GetInstance().Add(nullptr);
  }
  NamedLock::Result result = NamedLock::Result::kFailed;
  auto lock = NamedLock::Create(name, &result);
  if (!lock) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  const HANDLE handle = HandleTable::GetInstance().Add(std::move(lock));
  // Set last, so that nothing done while adding the handle can disturb the value the caller reads.
  SetLastError(result == NamedLock::Result::kAcquired ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
  return handle;
}

}  // namespace

// The counts are only validated; no count is kept. Semaphores and mutexes share one set of names,
// since both go through CreateNamed.
HANDLE CreateSemaphoreW(LPSECURITY_ATTRIBUTES /*attributes*/, LONG initialCount, LONG maximumCount,
                        LPCWSTR name) {
  if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateNamed(name);
}

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES /*attributes*/, BOOL /*initialOwner*/, LPCWSTR name) {
  return CreateNamed(name);
}

// Only asks whether the name is held. The handle carries no lock, so closing it does not release
// the holder's.
HANDLE OpenMutexW(DWORD /*desiredAccess*/, BOOL /*inheritHandle*/, LPCWSTR name) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!NamedLock::IsHeld(name)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  return HandleTable::GetInstance().Add(nullptr);
}

// Removing the entry destroys its NamedLock, if it has one, and that closes the lock file.
BOOL CloseHandle(HANDLE handle) {
  if (!HandleTable::GetInstance().Close(handle)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
