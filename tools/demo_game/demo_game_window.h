// The demo game's window, of the game's class "UnityWndClass": shows its release and what the
// launcher answers about the pre-download of the next version, asked once a second.
#pragma once

#include <memory>
#include <string>

#include "platform/windows.h"
#include "tools/demo_game/launcher_link.h"

namespace demo_game {

class DemoGameWindow {
 public:
  explicit DemoGameWindow(std::wstring release) : release_(std::move(release)) {}

  // Registers the class and opens the window; false when either fails.
  bool Create();
  HWND handle() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  std::wstring StatusLines() const;

  std::wstring release_;
  HWND window_ = nullptr;
  std::unique_ptr<LauncherLink> link_;
};

}  // namespace demo_game
