// The first state of every pass: builds the local version map (the committed map file, or the
// digests of every file of the folder when there is none), asks the directory service for the
// content servers and the run's options, and hands over to the remote map request or, when the
// game pass's answer carried the remote map, straight to the comparison.
#pragma once

#include <deque>
#include <string>

#include "update/state.h"

class PrepareState : public State {
 public:
  explicit PrepareState(int phase) : State(phase) {}

  int GetId() const override { return kStatePrepare; }
  void Enter(State* previous) override;
  void Update() override;
  void Exit(State* next) override;
  void OnRequestDone(int code, std::string url, const char* data, int length,
                     std::string error) override;

  void BuildLocalLauncherMap();
  void BuildLocalGameMap();
  void OnLauncherDirectoryAnswer(int code, const std::string& url, const std::string& body,
                                 const std::string& error);
  void OnGameDirectoryAnswer(int code, const std::string& url, const std::string& body,
                             const std::string& error);

 private:
  // Queues every file below `folder` for hashing, leaving out sub-folders named in `exclude`.
  void QueueFolder(const std::string& folder, const std::vector<std::string>& exclude);
  // The detail of an unusable game answer; a long body goes to exception\response.txt.
  void SetBodyDetail(const std::string& body);

  std::string localKey;
  std::string remoteKey;
  std::string mapPath;     // UTF-8, the committed map of the pass
  std::string baseFolder;  // the folder whose files are hashed; set only when hashing is needed
  bool remoteMapCarried = false;
  int hashTotal = 0;
  std::deque<std::string> hashQueue;
};
