// The demo game's side of the launcher's pre-download questions: finds the launcher's main
// window, registers the game window with it once per launcher window, asks the pre-download
// stage, progress and speed, and keeps the latest answers.
#pragma once

#include <cstdint>

#include "platform/windows.h"

namespace demo_game {

// The latest answers; zeros until the launcher has answered.
struct PreDownloadReport {
  int64_t stage = 0;
  uint64_t totalBytes = 0;
  uint64_t doneBytes = 0;
  uint64_t remainingSeconds = 0;
  uint64_t bytesPerSecond = 0;
  bool launcherFound = false;
};

class LauncherLink {
 public:
  static constexpr UINT kRegisterGameWindow = 2525;
  static constexpr UINT kQueryStage = 2526;
  static constexpr UINT kStageReply = 2527;
  static constexpr UINT kQueryProgress = 2528;
  static constexpr UINT kProgressReply = 2529;
  static constexpr UINT kQuerySpeed = 2530;
  static constexpr UINT kSpeedReply = 2531;

  explicit LauncherLink(HWND gameWindow) : gameWindow_(gameWindow) {}

  // Registers with a launcher window not yet registered with and asks the three questions.
  void Poll();
  // Takes one of the three replies; false for any other message.
  bool TakeReply(UINT message, WPARAM wParam, LPARAM lParam);

  const PreDownloadReport& report() const { return report_; }

 private:
  HWND gameWindow_;
  HWND registeredWith_ = nullptr;
  PreDownloadReport report_;
};

}  // namespace demo_game
