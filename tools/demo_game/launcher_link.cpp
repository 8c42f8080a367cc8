#include "tools/demo_game/launcher_link.h"

namespace demo_game {

void LauncherLink::Poll() {
  const HWND launcher = FindWindowW(L"Launcher", nullptr);
  report_.launcherFound = launcher != nullptr;
  if (launcher == nullptr) {
    registeredWith_ = nullptr;
    return;
  }
  // The launcher takes a game window once; a launcher started anew gets it again.
  if (launcher != registeredWith_) {
    PostMessageW(launcher, kRegisterGameWindow, 0, reinterpret_cast<LPARAM>(gameWindow_));
    registeredWith_ = launcher;
  }
  PostMessageW(launcher, kQueryStage, 0, 0);
  PostMessageW(launcher, kQueryProgress, 0, 0);
  PostMessageW(launcher, kQuerySpeed, 0, 0);
}

bool LauncherLink::TakeReply(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kStageReply:
      report_.stage = static_cast<int64_t>(lParam);
      return true;
    case kProgressReply:
      report_.totalBytes = static_cast<uint64_t>(wParam);
      report_.doneBytes = static_cast<uint64_t>(lParam);
      return true;
    case kSpeedReply:
      report_.remainingSeconds = static_cast<uint64_t>(wParam);
      report_.bytesPerSecond = static_cast<uint64_t>(lParam);
      return true;
    default:
      return false;
  }
}

}  // namespace demo_game
