// The update states: the frame every state of the update machine shares. The update record
// owns exactly one current state; the worker tick calls its Update, each state decides by
// itself when it is done and how, and FinishState picks the state that follows. All of it runs
// on the worker thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The set of files a pass brings up to date.
enum UpdatePhase : int { kPhaseLauncher = 0, kPhaseGame = 1 };

// The value of State::GetId; also the user value of every request and download a state issues.
enum StateId : int {
  kStateNone = 0,
  kStatePrepare = 1,
  kStateRequestRemote = 2,
  kStateCheckVersion = 3,
  kStateRequestPatch = 4,
  kStateDownloadFiles = 5,
  kStateApplyUpdate = 6,
  kStateEnterGame = 7,
  kStateException = 8,
  kStatePreDownload = 9,
};

class State {
 public:
  State() = default;
  explicit State(int phase) : phase(phase) {}
  virtual ~State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  virtual int GetId() const { return kStateNone; }
  // Called once, after the state became current.
  virtual void Enter(State* previous) = 0;
  // Called on every worker tick while the state is current; the place of transitions.
  virtual void Update() = 0;
  // Called once, just before the state is replaced, while it is still current.
  virtual void Exit(State* next) = 0;
  virtual void OnFileDone(int code, std::string url, std::string message);
  virtual void OnRequestDone(int code, std::string url, const char* data, int length,
                             std::string error);
  virtual void OnSpeedSample(double bytesPerSecond);
  // How long the state can go without an Update, in milliseconds: 0 (the default) while it
  // has work on every tick, negative while it only waits for work posted to the worker.
  virtual int64_t IdleMillis() const { return 0; }

  // "patchs/<version>/<file>": the version patched from (the local game version in the game
  // pass, the launcher version with "_" turned into "." in the launcher pass). Empty when that
  // version is not a version text, so nothing outside the patch folder can be asked for.
  std::string BuildPatchPath(const std::string& file) const;
  // The update error box for this state's error fields, with the given caption ids; `answer`
  // runs on the UI thread with true for the yes button.
  void ShowUpdateError(const std::wstring& noCaption, const std::wstring& yesCaption,
                       std::function<void(bool)> answer) const;
  // The box's detail text: the code (when not 0) and a line feed, the text, "(" detail ")".
  std::string BuildUpdateErrorMessage() const;

  bool IsGamePass() const { return phase != kPhaseLauncher; }
  // Marks the state failed (result -1) and, for a failed request (code below 0), fills the
  // error fields with "Request Failed:" and the request's error, and its url as the detail.
  // True when the request failed.
  bool FailRequest(int code, const std::string& url, const std::string& error);
  // The answer body of a request as text.
  static std::string BodyText(const char* data, int length);

  int phase = kPhaseGame;
  int result = 0;  // 0 running, 1 or more done, below 0 failed
  int errorCode = 0;
  std::string errorText;  // UTF-8
  // errorText is a language-string id, resolved where it is shown; only with code 0 and no
  // detail, so the id is the whole message.
  bool errorTextIsId = false;
  std::string errorDetail;  // UTF-8
};
