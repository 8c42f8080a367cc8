// Plays the running game for the main window's tests, in a process of its own:
//   forms_game_peer ask <record>
// opens a "UnityWndClass" window, registers it with the launcher's main window (2525), asks
// the three pre-download questions (2526, 2528, 2530) and also tries the messages that no
// other process may send the main window (2027, 2028, WM_CLOSE). It writes one line per try,
// "post <message> <0|1>", then one per answer it receives, "answer <message> <wParam>
// <lParam>", and ends after the speed answer (2531) or after 20 seconds.
//   forms_game_peer listen
// registers a "UnityWndClass" window and prints, as they come, "registered" and then one line
// per answer, "answer <message> <wParam> <lParam>", until it is killed or 60 seconds passed.
//   forms_game_peer dead
// registers a window of the game's class that it has already destroyed, then ends.
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/windows.h"

namespace {

std::string record;
const char* recordPath = nullptr;
bool listening = false;

LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == 2527 || message == 2529 || message == 2531) {
    char line[96];
    std::snprintf(line, sizeof(line), "answer %u %" PRIuPTR " %" PRIdPTR "\n", message, wParam,
                  lParam);
    if (listening) {
      std::fputs(line, stdout);
      std::fflush(stdout);
      return 0;
    }
    record += line;
    if (message == 2531) PostQuitMessage(0);
    return 0;
  }
  if (message == WM_TIMER) PostQuitMessage(5);
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND OpenGameWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = GameProc;
  wc.lpszClassName = L"UnityWndClass";
  RegisterClassW(&wc);
  return CreateWindowExW(0, wc.lpszClassName, L"game", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                         nullptr, nullptr, nullptr);
}

void Try(HWND launcher, UINT message, WPARAM wParam, LPARAM lParam) {
  const BOOL posted = PostMessageW(launcher, message, wParam, lParam);
  record += "post " + std::to_string(message) + " " + (posted ? "1" : "0") + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string mode = argv[1];
  const HWND launcher = FindWindowW(L"Launcher", nullptr);
  const HWND window = OpenGameWindow();
  if (launcher == nullptr || window == nullptr) return 6;
  if (mode == "dead") {
    DestroyWindow(window);
    return PostMessageW(launcher, 2525, 0, reinterpret_cast<LPARAM>(window)) ? 0 : 7;
  }
  if (mode == "listen") {
    listening = true;
    if (!PostMessageW(launcher, 2525, 0, reinterpret_cast<LPARAM>(window))) return 7;
    std::puts("registered");
    std::fflush(stdout);
    SetTimer(window, 1, 60000, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return static_cast<int>(msg.wParam);
  }
  if (mode != "ask" || argc < 3) return 2;
  recordPath = argv[2];
  for (const UINT refused : {2027u, 2028u, static_cast<UINT>(WM_CLOSE)})
    Try(launcher, refused, 0, 0);
  Try(launcher, 2525, 0, reinterpret_cast<LPARAM>(window));
  for (const UINT question : {2526u, 2528u, 2530u}) Try(launcher, question, 0, 0);
  SetTimer(window, 1, 20000, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  // Written aside and renamed, so a reader that sees the file sees all of it.
  const std::string partial = std::string(recordPath) + ".part";
  { std::ofstream(partial, std::ios::binary) << record; }
  std::rename(partial.c_str(), recordPath);
  return static_cast<int>(msg.wParam);
}
