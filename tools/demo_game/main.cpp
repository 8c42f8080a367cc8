// The demo game: holds the game's single-instance mutex while it runs (a second start ends at
// once), opens its window and answers to the launcher's messages until the window is closed.
#include "platform/gdiplus/gdiplus.h"
#include "platform/windows.h"
#include "tools/demo_game/demo_game_window.h"
#include "tools/demo_game/release_text.h"

int main() {
  const HANDLE instance = CreateMutexW(nullptr, FALSE, L"_Oryx_Instance_");
  if (instance == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) return 0;
  ULONG_PTR gdiplusToken = 0;
  const Gdiplus::GdiplusStartupInput gdiplusInput;
  Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
  int code = 1;
  {
    demo_game::DemoGameWindow window(demo_game::ReadReleaseText());
    if (window.Create()) {
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      code = static_cast<int>(message.wParam);
    }
  }
  Gdiplus::GdiplusShutdown(gdiplusToken);
  CloseHandle(instance);
  return code;
}
