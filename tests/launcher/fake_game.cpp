// Plays the game program for launch tests: writes its working folder and then each argument,
// one per line, to the file named by FAKE_GAME_RECORD. The record appears whole (written
// aside, then renamed), so a test that sees the file sees all of it.
//
// With FAKE_GAME_HANDOVER set it first writes to that file, the same way, what it finds of the
// launcher's hand-over files in its save folder: one line "name: contents" per file, or
// "name: (missing)".
//
// With FAKE_GAME_ANSWERS set it then also plays the game's window: it opens a window of the
// game's class, registers it with the launcher's main window (message 2525) and writes each
// pre-download answer it receives (2527, 2529, 2531) as "message wParam lParam" to that file,
// the same way; it ends after the speed answer 2531, when its window is closed, or after 20
// seconds.
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/windows.h"

namespace {

constexpr UINT kRegisterWindow = 2525;
constexpr UINT kLastAnswer = 2531;
constexpr UINT_PTR kGiveUpTimer = 1;

std::string answers;      // the pre-download answers so far
const char* answersPath;  // FAKE_GAME_ANSWERS

bool WriteWhole(const char* path, const std::string& text) {
  const std::string temporary = std::string(path) + ".part";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << text;
  }
  return std::rename(temporary.c_str(), path) == 0;
}

LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == 2527 || message == 2529 || message == kLastAnswer) {
    char line[96];
    std::snprintf(line, sizeof(line), "%u %" PRIuPTR " %" PRIdPTR "\n", message, wParam, lParam);
    answers += line;
    if (message == kLastAnswer) {
      WriteWhole(answersPath, answers);
      PostQuitMessage(0);
    }
    return 0;
  }
  if (message == WM_TIMER && wParam == kGiveUpTimer) PostQuitMessage(5);
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

int PlayGameWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = GameProc;
  wc.lpszClassName = L"UnityWndClass";
  RegisterClassW(&wc);
  const HWND window = CreateWindowExW(0, wc.lpszClassName, L"game", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                      100, nullptr, nullptr, nullptr, nullptr);
  const HWND launcher = FindWindowW(L"Launcher", nullptr);
  if (window == nullptr || launcher == nullptr) return 6;
  SetTimer(window, kGiveUpTimer, 20000, nullptr);
  PostMessageW(launcher, kRegisterWindow, 0, reinterpret_cast<LPARAM>(window));
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return static_cast<int>(msg.wParam);
}

// The hand-over files as the game finds them in its own save folder at start.
std::string HandOverText() {
  std::string text;
  for (const char* name : {"gid.txt", "TransToGame"}) {
    std::ifstream in(std::string("save/") + name, std::ios::binary);
    std::string contents = "(missing)";
    if (in.is_open()) contents.assign(std::istreambuf_iterator<char>(in), {});
    text += std::string(name) + ": " + contents + '\n';
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const char* record = std::getenv("FAKE_GAME_RECORD");
  if (record == nullptr) return 2;
  char folder[4096] = {};
  if (getcwd(folder, sizeof(folder)) == nullptr) return 3;
  const char* handOver = std::getenv("FAKE_GAME_HANDOVER");
  if (handOver != nullptr && !WriteWhole(handOver, HandOverText())) return 4;
  std::string text = std::string(folder) + '\n';
  for (int i = 0; i < argc; ++i) text += std::string(argv[i]) + '\n';
  if (!WriteWhole(record, text)) return 4;
  answersPath = std::getenv("FAKE_GAME_ANSWERS");
  return answersPath != nullptr ? PlayGameWindow() : 0;
}
