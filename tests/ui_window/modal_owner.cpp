// Plays a launcher whose main window has a modal dialog open on a runner thread when the user
// closes it. The main thread is the UI thread (registered as kThreadUI); its window's
// WM_DESTROY ends the UI loop, and the process then exits with the dialog still open.
//   ui_modal_owner <record>
// prints "open <window>" once the dialog is open (the window is the main window, to be closed
// from outside). The dialog appends "quit" to the record when its loop was ended by WM_QUIT
// with its window still open, else "closed"; its destructor appends "deleted".
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <string>

#include "base/framework_thread.h"
#include "base/thread_registry.h"
#include "platform/windows.h"
#include "ui/window/async_modal_runner_manager.h"
#include "ui/window/modal_wnd_base.h"

namespace {

const char* recordPath = nullptr;

void Record(const char* line) { std::ofstream(recordPath, std::ios::app) << line << '\n'; }

class OwnedDialog : public ModalWndBase {
 public:
  explicit OwnedDialog(HWND owner) : owner_(owner) {}
  ~OwnedDialog() override { Record("deleted"); }

  void RunModal() override {
    const HWND window = CreateWindowExW(0, L"ModalOwnerDialog", L"dialog", WS_POPUP | WS_VISIBLE, 0,
                                        0, 100, 100, owner_, nullptr, nullptr, nullptr);
    std::printf("open %" PRIuPTR "\n", reinterpret_cast<uintptr_t>(owner_));
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    Record(IsWindow(window) ? "quit" : "closed");
  }

 private:
  HWND owner_;
};

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

class UiThread : public base::FrameworkThread {
 public:
  UiThread() : base::FrameworkThread("ui") {}
  ~UiThread() override { Stop(); }

 protected:
  void Init() override {
    base::ThreadRegistry::Instance().RegisterThread(base::kThreadUI);
    for (const wchar_t* name : {L"ModalOwnerMain", L"ModalOwnerDialog"}) {
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof(windowClass);
      windowClass.lpfnWndProc = &WindowProc;
      windowClass.lpszClassName = name;
      RegisterClassExW(&windowClass);
    }
    const HWND owner = CreateWindowExW(0, L"ModalOwnerMain", L"main", WS_OVERLAPPEDWINDOW, 0, 0,
                                       300, 200, nullptr, nullptr, nullptr, nullptr);
    if (!comp::AsyncModalRunnerManager::GetInstance().RunModal(new OwnedDialog(owner))) {
      std::printf("not started\n");
      std::fflush(stdout);
    }
  }
  void Cleanup() override { base::ThreadRegistry::Instance().UnregisterThread(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  recordPath = argv[1];
  UiThread ui;
  ui.RunOnCallingThread(base::FrameworkThread::kUILoop, nullptr);
  return 0;
}
