// The telemetry of a click that starts a game-files pass: four events, always in this order.
#pragma once

#include <string>

class GameRequests;

struct GameClickReport {
  std::string actionId;   // of the launcher-detail event
  std::string eventName;  // of the activity event
  std::string action;     // of the UI-click event ("click_button")
  std::string step;       // of the launcher event
};

// The install click, of the game button and of the install page alike.
extern const GameClickReport kInstallClickReport;

void SendGameClickReport(GameRequests& requests, const GameClickReport& report);
