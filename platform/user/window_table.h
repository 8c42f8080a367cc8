// The process's windows and window classes under one lock (the window layer's only lock
// besides each queue's own; it may be held while a queue's lock is taken, never the other
// way round).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/user/window_object.h"

namespace platform {

class WindowTable {
 public:
  static WindowTable& GetInstance();

  std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

  // --- With the lock held.
  WindowObject* Find(HWND hwnd);
  std::shared_ptr<WindowObject> FindShared(HWND hwnd);
  // Allocates the next handle of this process and enters the window.
  WindowObject* Add(std::shared_ptr<WindowObject> window);
  void Erase(HWND hwnd);
  // Top-level (not message-only) windows of this process, z-order first.
  std::vector<HWND> TopLevel();
  std::map<HWND, std::shared_ptr<WindowObject>>& windows() { return windows_; }

  std::shared_ptr<WindowClass> FindClass(LPCWSTR nameOrAtom);
  bool AddClass(std::shared_ptr<WindowClass> windowClass);
  void EraseClass(const std::shared_ptr<WindowClass>& windowClass);

  // --- Without the lock: thread exit removes the thread's windows without messages.
  // Returns those that the display back end knew (not message-only).
  std::vector<HWND> RemoveThreadWindows(DWORD threadId);

 private:
  static std::wstring FoldName(const std::wstring& name);

  std::mutex mutex_;  // guards every member and every WindowObject
  std::map<HWND, std::shared_ptr<WindowObject>> windows_;
  std::map<std::wstring, std::shared_ptr<WindowClass>> classes_;  // by folded name
  DWORD nextSerial_ = 1;
  ATOM nextAtom_ = 0xC000;
};

// Monotonic nanoseconds: z-order stamps compare across processes.
unsigned long long NextZStamp();

}  // namespace platform
