// A launcher run's UI thread in the test process itself, with a probe window in the place of
// the plain main window, so that a test sees what reaches the launcher's main window.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/main_thread.h"
#include "base/thread_registry.h"
#include "launcher/launcher_context.h"
#include "platform/windows.h"
#include "tests/launcher/entry_process.h"
#include "tests/launcher/temp_dir.h"
#include "update/update_messages.h"

namespace entry_test {

// Takes the main window's place and counts what reaches it. Counters are read from any thread.
class ProbeWindow {
 public:
  static constexpr UINT kShowMainWindow = 2026;
  // Posted by a test after everything it waits for; once counted, earlier posts were counted.
  static constexpr UINT kMarker = WM_APP + 7;

  static inline std::atomic<int> showRequests{0};
  static inline std::atomic<int> uiTicks{0};
  static inline std::atomic<int> markers{0};
  static inline std::atomic<int> languageChanges{0};
  // Whether the run had registered a main window carrying the instance property.
  static inline std::atomic<bool> replacedMainWindow{false};

  // On the UI thread: ends the plain main window without ending the run, makes the probe and
  // registers it as the context's main window.
  static HWND Install() {
    showRequests = 0;
    uiTicks = 0;
    markers = 0;
    languageChanges = 0;
    LauncherContext& context = LauncherContext::GetInstance();
    const HWND plain = context.GetMainWindow();
    replacedMainWindow =
        plain != nullptr && GetPropW(plain, kInstanceProperty) == reinterpret_cast<HANDLE>(plain);
    if (plain != nullptr) DestroyWindow(plain);
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.lpszClassName = L"ProbeWindow";
    RegisterClassExW(&windowClass);
    HWND window =
        CreateWindowExW(0, L"ProbeWindow", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    context.SetMainWindow(window);
    return window;
  }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kShowMainWindow) ++showRequests;
    if (message == kPreDownloadTickMessage) ++uiTicks;
    if (message == kMarker) ++markers;
    if (message == kLanguageChangedMessage) ++languageChanges;
    if (message == WM_DESTROY) LauncherContext::GetInstance().SetMainWindow(nullptr);
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
};

// Runs a launcher's UI thread on the test's thread, in a temporary launcher folder with user
// folders of its own.
class InProcessLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseOwnWindowStation();
    setenv("XDG_CONFIG_HOME", dir_.Sub("config").c_str(), 1);
    setenv("XDG_DATA_HOME", dir_.Sub("data").c_str(), 1);
    WriteOfflineSettings(dir_.path());
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(before_); }

  // Runs the UI thread here. Once its loop runs, a helper thread installs the probe, calls
  // `body` with it, then closes the probe and ends the loop. Returns when the run is over.
  static void RunWithProbe(const std::function<void(HWND probe)>& body) {
    std::thread helper([&body] {
      std::atomic<HWND> probe{nullptr};
      WaitUntil([&] {
        return base::ThreadRegistry::Instance().PostTask(base::kThreadUI,
                                                         [&] { probe = ProbeWindow::Install(); });
      });
      WaitUntil([&] { return probe.load() != nullptr; });
      const HWND window = probe.load();
      body(window);
      WaitUntil([window] {
        return base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [window] {
          DestroyWindow(window);
          PostQuitMessage(0);
        });
      });
    });
    RunMainThreadHere();
    helper.join();
  }

  // Runs a launcher's UI thread on this thread until its loop quits. The loop of an earlier
  // run here leaves its quit message behind (it re-posts it for enclosing loops), which would
  // end this run at once, so it is taken away first.
  static void RunMainThreadHere() {
    MSG leftover;
    while (PeekMessageW(&leftover, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    MainThread mainThread;
    mainThread.RunOnCallingThread(base::FrameworkThread::kUILoop, nullptr);
  }

  static bool Registered(int id) {
    return base::ThreadRegistry::Instance().GetMessageLoopProxy(id) != nullptr;
  }

  TempDir dir_;
  std::filesystem::path before_;
};

}  // namespace entry_test
