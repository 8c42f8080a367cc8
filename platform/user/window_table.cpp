#include "platform/user/window_table.h"

#include <time.h>

#include <algorithm>

#include "platform/kernel/atom_name.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_internal.h"
#include "platform/win_process.h"

namespace platform {

unsigned long long NextZStamp() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<unsigned long long>(ts.tv_sec) * 1000000000ULL +
         static_cast<unsigned long long>(ts.tv_nsec);
}

WindowTable& WindowTable::GetInstance() {
  // Never destroyed: threads still running at exit may reach it.
  static auto* instance = new WindowTable;
  return *instance;
}

WindowObject* WindowTable::Find(HWND hwnd) {
  const auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second.get();
}

std::shared_ptr<WindowObject> WindowTable::FindShared(HWND hwnd) {
  const auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second;
}

WindowObject* WindowTable::Add(std::shared_ptr<WindowObject> window) {
  const auto value = (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) | nextSerial_++;
  window->hwnd = reinterpret_cast<HWND>(value);
  WindowObject* raw = window.get();
  windows_[raw->hwnd] = std::move(window);
  return raw;
}

void WindowTable::Erase(HWND hwnd) { windows_.erase(hwnd); }

std::vector<HWND> WindowTable::TopLevel() {
  std::vector<const WindowObject*> tops;
  for (const auto& [hwnd, window] : windows_) {
    if (!window->messageOnly && !window->parent) tops.push_back(window.get());
  }
  std::sort(tops.begin(), tops.end(),
            [](const WindowObject* a, const WindowObject* b) { return a->zStamp > b->zStamp; });
  std::vector<HWND> result;
  for (const auto* window : tops) result.push_back(window->hwnd);
  return result;
}

std::wstring WindowTable::FoldName(const std::wstring& name) { return UpperCase(name); }

std::shared_ptr<WindowClass> WindowTable::FindClass(LPCWSTR nameOrAtom) {
  if (!nameOrAtom) return nullptr;
  if (IS_INTRESOURCE(nameOrAtom)) {
    const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom));
    for (const auto& [name, windowClass] : classes_) {
      if (windowClass->atom == atom) return windowClass;
    }
    return nullptr;
  }
  const auto it = classes_.find(FoldName(nameOrAtom));
  return it == classes_.end() ? nullptr : it->second;
}

bool WindowTable::AddClass(std::shared_ptr<WindowClass> windowClass) {
  const std::wstring key = FoldName(windowClass->name);
  if (classes_.count(key)) return false;
  windowClass->atom = nextAtom_++;
  if (nextAtom_ == 0) nextAtom_ = 0xC000;
  classes_[key] = std::move(windowClass);
  return true;
}

void WindowTable::EraseClass(const std::shared_ptr<WindowClass>& windowClass) {
  classes_.erase(FoldName(windowClass->name));
}

std::vector<HWND> WindowTable::RemoveThreadWindows(DWORD threadId) {
  std::vector<std::shared_ptr<WindowObject>> doomed;
  std::vector<HWND> shown;
  {
    std::lock_guard lock(mutex_);
    for (auto it = windows_.begin(); it != windows_.end();) {
      if (it->second->threadId == threadId) {
        if (it->second->windowClass) --it->second->windowClass->windowCount;
        if (!it->second->messageOnly) shown.push_back(it->first);
        ReleaseDcs(std::move(it->second->dcs));
        doomed.push_back(it->second);
        it = windows_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& [hwnd, window] : windows_) {
      std::erase_if(window->children, [&](HWND child) { return !windows_.count(child); });
    }
  }
  return shown;
}

}  // namespace platform
