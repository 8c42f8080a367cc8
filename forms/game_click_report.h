// The telemetry of a click that starts a game-files pass: four events, always in this order.
#pragma once

class GameRequests;

struct GameClickReport {
  const char* actionId;   // of the launcher-detail event
  const char* eventName;  // of the activity event
  const char* action;     // of the UI-click event ("click_button")
  const char* step;       // of the launcher event
};

// The install click, of the game button and of the install page alike. A constant expression,
// so that the button's table, built before main, can copy it.
inline constexpr GameClickReport kInstallClickReport{"14", "click_launch_download_game", "install",
                                                     "install"};

void SendGameClickReport(GameRequests& requests, const GameClickReport& report);
