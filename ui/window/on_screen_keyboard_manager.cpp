#include "ui/window/on_screen_keyboard_manager.h"

#include <cstdlib>

#include "base/process_launcher.h"
#include "base/string_util.h"
#include "platform/windows.h"
#include "ui/window/keyboard_program_finder.h"
#include "ui/window/timer_manager.h"
#include "ui/window/windows_version.h"

namespace ui {
namespace {

constexpr wchar_t kKeyboardWindowClass[] = L"IPTip_Main_Window";
constexpr uint32_t kCheckDelayMs = 10;

bool IsKeyboardShowing() {
  const HWND keyboard = FindWindowW(kKeyboardWindowClass, nullptr);
  if (keyboard == nullptr) return false;
  const DWORD style = static_cast<DWORD>(GetWindowLongW(keyboard, GWL_STYLE));
  return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

void StartKeyboardProgram() {
  const char* searchPath = std::getenv("PATH");
  const std::string program = FindKeyboardProgram(searchPath != nullptr ? searchPath : "");
  if (program.empty()) return;
  // A failure to start is not reported: the next request tries again.
  StartProcess(StringUtil::MbcsToWide(program, StringUtil::kCodePageUtf8), L"", L"");
}

}  // namespace

OnScreenKeyboardManager& OnScreenKeyboardManager::GetInstance() {
  static OnScreenKeyboardManager manager(TimerManager::GetInstance());
  return manager;
}

OnScreenKeyboardManager::OnScreenKeyboardManager(TimerManager& timers) : timers_(timers) {}

void OnScreenKeyboardManager::ShowKeyboard(bool show) {
  static const bool supported = IsWindows6xOrLater(2);
  if (!supported) return;
  showRequested_ = show;
  timers_.AddTimer(
      GetWeakFlag(), [this] { CheckKeyboard(); }, kCheckDelayMs, 1);
}

void OnScreenKeyboardManager::CheckKeyboard() {
  const bool showing = IsKeyboardShowing();
  if (showing == showRequested_) return;
  if (showing) {
    if (const HWND keyboard = FindWindowW(kKeyboardWindowClass, nullptr)) {
      PostMessageW(keyboard, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return;
  }
  StartKeyboardProgram();
}

}  // namespace ui
