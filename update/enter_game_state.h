// The state in which every launcher pass and every successful game pass comes to rest: offers a
// waiting launcher update, starts the game when the pass was asked to, and then keeps three
// timers: the news refresh, the full re-check of the launcher files and a background check of
// the remote game version.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "update/state.h"

// The ready state's periods in milliseconds, from the endpoint overrides' RefreshInterval and
// UpdateInterval (minutes, used when 1 to 99).
struct ReadyPeriods {
  static ReadyPeriods From(int refreshInterval, int updateInterval);

  uint32_t refresh = 0;
  uint32_t recheck = 0;
  uint32_t check = 0;
};

class EnterGameState : public State {
 public:
  EnterGameState() = default;

  int GetId() const override { return kStateEnterGame; }
  void Enter(State* previous) override;
  void Update() override;
  void Exit(State*) override {}
  void OnRequestDone(int code, std::string url, const char* data, int length,
                     std::string error) override;

  // What the background check is waiting for.
  enum BackgroundCheckStage {
    kCheckNone = 0,
    kCheckDirectory = 1,
    kCheckRemoteMap = 2,
    kCheckPreDownloadMap = 3,
    kCheckPreDownloadPatches = 4,
  };

 private:
  void OfferLauncherUpdate();
  void StartGame();
  void StartBackgroundCheck();
  // The time until the first of the state's timers is due; 0 while JSON posts are queued.
  int64_t IdleMillis() const override;
  void OnCheckDirectoryAnswer(const std::string& text);
  void OnCheckRemoteMap(const std::string& text);
  void OnCheckPreDownloadMap(const std::string& text);
  void OnCheckPreDownloadPatches(const std::string& text);
  // Decides what the pre-download panel offers once the next version's map (and patch list)
  // is known.
  void FinishPreDownloadCheck();
  // Asks the content servers of `urls` for `path` with this state's user id.
  void RequestFrom(const std::vector<std::string>& urls, const std::string& path);

  ReadyPeriods periods;
  int checkStage = kCheckNone;
  std::vector<std::string> dlcAddrs;
  std::vector<std::string> preDlcAddrs;
};

// The ready state's clock: the tick count modulo 2^31 - 1.
uint32_t ReadyTickClock();
// A timer that last fired at `last` is due at `now` (unsigned difference, so a wrapped clock
// makes it due at once).
bool IsTimerDue(uint32_t now, uint32_t last, uint32_t period);

// The launcher-update boxes' answers (UI thread): close the main window and start the
// self-update, which restarts the launcher. The forced box restarts whatever the answer.
void OnLauncherUpdateConfirmed(int answer);
void OnForcedLauncherUpdate(int answer);
