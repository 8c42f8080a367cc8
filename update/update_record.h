// The update engine's share of the process-wide record: the current states, the version maps,
// the versions and the flags of the passes, and the engine's control operations. The
// application's context extends it, so the UI reads these fields where it always has.
//
// Threads: the worker owns the states, the version maps and the versions; flags written on one
// thread and read on the other are atomic.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/version_texts.h"
#include "update/version_map_store.h"

class State;
class PreDownloadState;

class UpdateRecord {
 public:
  UpdateRecord();
  UpdateRecord(const UpdateRecord&) = delete;
  UpdateRecord& operator=(const UpdateRecord&) = delete;

  // --- Update control (the work runs on the worker) -----------------------------------------
  // Defined with the update state machine.
  void SetState(std::unique_ptr<State> next);
  // Post to the worker a task that makes a new preparation state of the launcher pass (which
  // clears launchAfterUpdate) or of the game pass (which stores `launch` there) current.
  void StartUpdate();
  void StartGameUpdate(bool launch);
  // Removes the game's committed map and its default resources file, then starts a game pass
  // without launching: the pass hashes every file and fetches what differs.
  void RepairGame();
  // The pre-download machine, defined with it. Start posts to the worker a task that creates
  // and enters one when none exists (any thread). Stop exits and deletes it and clears the
  // holder: at once when `now` (the caller is on the worker), else in a posted worker task;
  // nothing happens without a machine.
  void StartPreDownload();
  void StopPreDownload(bool now);

  // Worker, after targetGameVersion or localGameVersion changed: publishes whether they differ,
  // for the UI thread.
  void PublishGameVersionChange() {
    gameVersionChanged.store(IsGameVersionChanged(targetGameVersion, localGameVersion));
  }

  VersionMap& ResetVersionMap(const std::string& key) { return versionMaps.ResetVersionMap(key); }

  // Worker only.
  std::unique_ptr<State> currentState;
  std::unique_ptr<PreDownloadState> preDownloadState;
  VersionMapStore versionMaps;

  std::atomic<bool> firstTickDone{false};
  std::atomic<bool> launcherExeUpdated{false};
  std::atomic<bool> updateOfferPending{true};
  std::atomic<bool> cefUpdated{false};
  std::atomic<bool> fontsUpdated{false};
  std::atomic<bool> forceLauncherUpdate{false};
  std::atomic<int> resourcesUpdated{0};
  std::atomic<bool> launchAfterUpdate{false};
  std::atomic<bool> gameVersionChanged{false};  // see PublishGameVersionChange

  // Worker only.
  std::string launcherVersion = "1.0.0";
  std::string localGameVersion;
  std::string remoteVersion;
  std::string targetGameVersion;
  std::vector<std::string> preDownloadVersions;
  std::string preDownloadVersion;

  std::atomic<int64_t> preDownloadSize{0};
  std::atomic<bool> preDownloadWanted{false};
  std::atomic<bool> preDownloadPaused{false};
  std::atomic<bool> preDlcCheck{false};
  // Published with each offer: the offered version's folder holds an interrupted pre-download.
  std::atomic<bool> preDownloadUnfinished{false};

  // From the directory answer (worker).
  std::string activityAddr;
  int patchOption = 2;
  bool useWebExtraParam = false;

 protected:
  ~UpdateRecord();
};
