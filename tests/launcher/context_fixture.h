// Surroundings of a launcher context test: a fresh launcher folder made current, a private
// window station, configuration folder and data folder (the fonts go there), and the UI and
// worker threads registered under their ids. Each test runs in its own process, so the context
// singleton is fresh too.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "base/framework_thread.h"
#include "base/thread_registry.h"
#include "platform/windows.h"
#include "temp_dir.h"

// A framework thread registered under `id` while it runs.
class RegisteredThread : public base::FrameworkThread {
 public:
  RegisteredThread(const char* name, int id) : base::FrameworkThread(name), id_(id) {}
  ~RegisteredThread() override { Stop(); }

 protected:
  void Init() override { base::ThreadRegistry::Instance().RegisterThread(id_); }
  void Cleanup() override { base::ThreadRegistry::Instance().UnregisterThread(); }

 private:
  int id_;
};

// Runs `work` on the registered thread and returns once it has run there, so everything
// posted to that thread before has run too.
inline void RunOn(int id, std::function<void()> work) {
  std::promise<void> done;
  std::future<void> finished = done.get_future();
  ASSERT_TRUE(base::ThreadRegistry::Instance().PostTask(id, [&work, &done] {
    work();
    done.set_value();
  }));
  finished.wait();
}

class ContextTest : public ::testing::Test {
 protected:
  ContextTest() {
    setenv("XDG_RUNTIME_DIR", root_.Sub("runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", root_.Sub("config").c_str(), 1);
    setenv("XDG_DATA_HOME", root_.Sub("data").c_str(), 1);
    setenv("LAUNCHER_DISPLAY_BACKEND", "headless", 1);
    std::filesystem::create_directories(root_.path() / "runtime");
    std::filesystem::permissions(root_.path() / "runtime", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(root_.path() / "launcher");
    std::filesystem::current_path(root_.path() / "launcher");
  }

  // Starts the UI and worker threads (the worker without the transfer engine).
  void StartThreads() {
    ASSERT_TRUE(ui_.Start());
    ASSERT_TRUE(worker_.Start());
  }

  TempDir root_;
  RegisteredThread ui_{"ui", base::kThreadUI};
  RegisteredThread worker_{"worker", base::kThreadWorker};
};

// A window class whose windows record the messages at or above 2000 that reach them.
class RecordingWindows {
 public:
  struct Entry {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  static void Register(const wchar_t* className) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &RecordingWindows::Procedure;
    wc.lpszClassName = className;
    RegisterClassW(&wc);
  }
  static HWND Create(const wchar_t* className) {
    return CreateWindowExW(0, className, L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                           nullptr, nullptr);
  }
  static std::vector<Entry> Entries() {
    std::lock_guard<std::mutex> guard(lock());
    return entries();
  }
  // Dispatches the calling thread's queued messages.
  static void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }

 private:
  static std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<Entry>& entries() {  // guarded by lock()
    static std::vector<Entry> list;
    return list;
  }
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= 2000 && message < 3000) {
      std::lock_guard<std::mutex> guard(lock());
      entries().push_back({window, message, wParam, lParam});
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
};
