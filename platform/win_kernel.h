// Named kernel objects that mark a running program across the user's processes. They are
// `flock` locks on files in the per-user runtime folder: the lock vanishes with its process,
// even after a crash. The first creator holds the lock; a later creator (in any process)
// gets a handle too, with GetLastError() == ERROR_ALREADY_EXISTS, as on Windows.
// Unnamed objects are local to the process and never report ERROR_ALREADY_EXISTS.
#pragma once

#include "platform/win_types.h"

#define SYNCHRONIZE 0x00100000L
#define MUTEX_ALL_ACCESS 0x1F0001
#define SEMAPHORE_ALL_ACCESS 0x1F0003

HANDLE CreateSemaphoreW(LPSECURITY_ATTRIBUTES attributes, LONG initialCount, LONG maximumCount,
                        LPCWSTR name);
HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCWSTR name);
// Null with ERROR_FILE_NOT_FOUND when no process holds the named mutex.
HANDLE OpenMutexW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name);
// Closing the last handle of a held name releases the lock.
BOOL CloseHandle(HANDLE handle);
