// A launcher without a window: runs the worker thread with the update machine against the
// servers named in the launcher folder's save\setting.json, and prints what reaches the main
// window, one line each, so that tests can follow a pass and kill the process at chosen points.
//   update_pass_runner LAUNCHER_DIR [--game | --repair] [--launch] [--chunk BYTES] [--retry-file
//   PATH]
//                      [--kill-at "ID WPARAM LPARAM"] [--kill-at-progress PERCENT]
//                      [--ready-ticks N] [--update-answer N] [--predownload] [--lang FILE]
//                      [--pause-at-progress PERCENT] [--resume-file PATH]
//                      [--ready-again-at-stage STAGE] [--ready-again-at-progress PERCENT]
//                      [--game-pass-at-progress PERCENT] [--unwanted]
//                      [--kill-in-apply "POINT N"]
//   update_pass_runner LAUNCHER_DIR --replace
// --game starts a game pass once the launcher pass is at rest (with --launch the game is
// started at its end), --repair starts it as the repair of the game; --retry-file makes the error
// box wait until PATH exists and then answer retry (without it the box is cancelled). The kill
// options make the process SIGKILL itself when that message arrives, or when the download progress
// reaches the percentage.
// --ready-ticks lets the state at rest run N more ticks before the process ends.
// --update-answer answers the launcher-update box with N (without it the box is cancelled) and
// keeps the run going until the box was answered.
// --predownload starts a wanted pre-download once the launcher pass is at rest and ends when the
// pre-download machine is gone; --lang loads a language file. --pause-at-progress pauses the
// downloads once when the progress reaches the percentage; they resume when --resume-file's
// PATH exists. --ready-again-at-stage makes a new ready state current once the pre-download
// machine is at that stage after a tick, --ready-again-at-progress once the download progress
// reaches the percentage; the new state's first tick runs the background check (when the uptime
// exceeds the check period). --game-pass-at-progress starts a game pass once the download
// progress reaches the percentage. --unwanted starts the pre-download machine without the wish
// to download (as for an offer). --kill-in-apply makes the worker SIGKILL the process the N-th
// time the game-files apply passes POINT (listed, patched, moved or committing), on the spot and
// not through a message, so that the kill lands exactly there. --replace runs only the replacement
// run of a self-update (the new executable and the two lists) and exits 0. Output:
//   msg ID WPARAM LPARAM        a message posted to the main window
//   close                       the main window was asked to close
//   box TITLE CONTENT DETAIL    a message box (line feeds of the detail as \n)
//   buttons NO YES              the box's button captions ("-" for a hidden button)
//   end STATE_ID                the pass came to rest (9: the pre-download ended); exit 0
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "app/ui_skin_host.h"
#include "base/framework_thread.h"
#include "base/string_util.h"
#include "base/thread_registry.h"
#include "launcher/launcher_context.h"
#include "launcher/replace_run.h"
#include "launcher/self_update_restart.h"
#include "platform/windows.h"
#include "ui/resources/lang_string_table.h"
#include "update/apply_probe.h"
#include "update/download_manager.h"
#include "update/msg_box_request.h"
#include "update/predownload_control.h"
#include "update/predownload_state.h"
#include "update/state.h"
#include "update/state_machine.h"

namespace {

struct Options {
  bool game = false;
  bool repair = false;  // the game pass is started as a repair
  bool launch = false;
  int64_t chunk = 0;
  std::string retryFile;
  std::string killAt;  // "ID WPARAM LPARAM"
  int killAtProgress = -1;
  int readyTicks = 0;
  int updateAnswer = -1;  // -1: cancel the launcher-update box and do not wait for it
  bool predownload = false;
  std::string lang;
  int pauseAtProgress = -1;
  std::string resumeFile;
  int readyAgainStage = -1;
  int readyAgainProgress = -1;
  int gamePassProgress = -1;
  bool unwanted = false;
  bool replace = false;
};
Options options;

std::mutex doneLock;
std::condition_variable doneSignal;
int doneState = -1;  // guarded by doneLock

std::atomic<bool> gamePassStarted{false};
std::atomic<bool> gamePassEntered{false};  // the game pass (or its retry) has begun
std::atomic<bool> errorCancelled{false};
std::atomic<bool> updateBoxAnswered{false};
int ticksAtRest = 0;  // worker thread only
std::atomic<bool> preDownloadStarted{false};
std::atomic<bool> preDownloadEnded{false};
bool pausedOnce = false;        // UI thread
bool readyAgain = false;        // worker thread only
bool readyAgainPosted = false;  // UI thread
bool gamePassPosted = false;    // UI thread

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void Finish(int state) {
  std::lock_guard<std::mutex> hold(doneLock);
  if (doneState < 0) doneState = state;
  doneSignal.notify_all();
}

// True once the run has come to rest: the machine then gets no further tick, so that what the
// run prints does not depend on how soon the main thread stops the worker.
bool AtRest() {
  std::lock_guard<std::mutex> hold(doneLock);
  return doneState >= 0;
}

std::string Narrow(const std::wstring& text) {
  std::string out = ui::StringUtil::WideToMbcs(text, ui::StringUtil::kCodePageUtf8);
  std::string escaped;
  for (char c : out) {
    if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped.empty() ? "-" : escaped;
}

bool ProgressReached(int64_t total, int64_t done, int percent) {
  return percent >= 0 && total > 0 && done * 100 >= total * percent;
}

// Waits on the UI thread until the resume file exists, then resumes the downloads.
void WaitForResume() {
  std::error_code ignored;
  while (!std::filesystem::exists(options.resumeFile, ignored)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::filesystem::remove(options.resumeFile, ignored);
  LauncherContext::GetInstance().TogglePauseDownloads();
}

// Makes a new ready state current, once. Worker thread.
void RenewReadyState() {
  if (readyAgain) return;
  readyAgain = true;
  LauncherContext::GetInstance().SetState(nullptr);  // a ready state does not replace another
  MakeReadyState();
}

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg >= 2000 && msg < 2600) {
    const int64_t w = static_cast<int64_t>(wParam);
    const int64_t l = static_cast<int64_t>(lParam);
    const std::string values =
        std::to_string(msg) + " " + std::to_string(w) + " " + std::to_string(l);
    Print("msg " + values);
    const bool progressReached = msg == 2129 && ProgressReached(w, l, options.killAtProgress);
    if (values == options.killAt || progressReached) raise(SIGKILL);
    if (msg == 2129 && !pausedOnce && ProgressReached(w, l, options.pauseAtProgress)) {
      pausedOnce = true;
      LauncherContext::GetInstance().TogglePauseDownloads();
    }
    if (msg == 2129 && !readyAgainPosted && ProgressReached(w, l, options.readyAgainProgress)) {
      readyAgainPosted = true;
      base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, RenewReadyState);
    }
    if (msg == 2129 && !gamePassPosted && ProgressReached(w, l, options.gamePassProgress)) {
      gamePassPosted = true;
      LauncherContext::GetInstance().StartGameUpdate(false);
    }
    if (msg == 2130 && l == 1 && !options.resumeFile.empty()) WaitForResume();
    return 0;
  }
  if (msg == WM_CLOSE) {
    Print("close");
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

ApplyPoint killPoint = ApplyPoint::kListed;
int killPasses = 0;  // worker thread only: passes of killPoint left before the kill

void KillInApply(ApplyPoint point) {
  if (point == killPoint && --killPasses == 0) raise(SIGKILL);
}

// Reads "POINT N" of --kill-in-apply; false when it is not one.
bool ParseApplyKill(const std::string& text) {
  static const std::pair<const char*, ApplyPoint> kPoints[] = {
      {"listed", ApplyPoint::kListed},
      {"patched", ApplyPoint::kPatched},
      {"moved", ApplyPoint::kMoved},
      {"committing", ApplyPoint::kCommitting},
  };
  const size_t blank = text.find(' ');
  const std::string name = text.substr(0, blank);
  for (const auto& [pointName, point] : kPoints) {
    if (name != pointName || blank == std::string::npos) continue;
    killPoint = point;
    killPasses = std::atoi(text.c_str() + blank + 1);
    return killPasses > 0;
  }
  return false;
}

// Posted right after a pass start: worker tasks run in order, so once this runs the pass's
// preparation state has been made current.
void MarkGamePassBegun() {
  base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [] { gamePassEntered = true; });
}

void PresentBox(const MsgBoxRequest& request) {
  // A detail given as an id is shown as its text, as the message-box form does.
  const std::wstring detail = request.detail.isId
                                  ? ui::LangStringTable::GetInstance().GetText(request.detail.text)
                                  : request.detail.text;
  Print("box " + Narrow(request.title.text) + " " + Narrow(request.content.text) + " " +
        Narrow(detail));
  Print("buttons " + Narrow(request.noCaption) + " " + Narrow(request.yesCaption));
  if (request.content.text == L"STRING_UPDATE_LAUNCHER") {
    if (request.onResult) request.onResult(std::max(options.updateAnswer, 0));
    // A close the answer asked for is handled before the run may end.
    MSG pending;
    const HWND window = LauncherContext::GetInstance().GetMainWindow();
    while (PeekMessageW(&pending, window, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
      DispatchMessageW(&pending);
    }
    updateBoxAnswered = true;
    return;
  }
  const bool isUpdateError = request.yesCaption == L"STRING_ERROR_RETRY";
  if (!isUpdateError || options.retryFile.empty()) {
    if (isUpdateError) errorCancelled = true;
    if (request.onResult) request.onResult(0);
    return;
  }
  std::error_code ignored;
  while (!std::filesystem::exists(options.retryFile, ignored)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::filesystem::remove(options.retryFile, ignored);
  gamePassEntered = false;  // the retry's pass must begin before an end is seen again
  if (request.onResult) request.onResult(1);
  MarkGamePassBegun();
}

// In a pre-download run: starts it once the launcher pass is at rest; done once it is gone and
// no longer wanted (its end clears the wish; a pass that interrupts it leaves the wish for the
// ready state's check to start it again).
void WatchPreDownload(int id) {
  LauncherContext& context = LauncherContext::GetInstance();
  if (!preDownloadStarted) {
    if (id != kStateEnterGame) return;
    preDownloadStarted = true;
    context.preDownloadWanted = !options.unwanted;
    context.StartPreDownload();
    return;
  }
  if (const PreDownloadState* machine = context.preDownloadState.get()) {
    if (machine->Stage() == options.readyAgainStage) RenewReadyState();
    return;
  }
  if (context.preDownloadWanted.load() || preDownloadEnded.exchange(true)) return;
  // Through the UI thread, so that the messages the machine posted last are printed first.
  base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [] { Finish(kStatePreDownload); });
}

// Decides, after each tick, whether the run has come to rest.
void FinishAfterReadyTicks(int id) {
  if (options.updateAnswer >= 0 && !updateBoxAnswered) return;
  if (ticksAtRest++ >= options.readyTicks) Finish(id);
}

void WatchMachine() {
  const int id = GetCurrentStateId();
  if (options.predownload) {
    WatchPreDownload(id);
    return;
  }
  if (!options.game) {
    if (id == kStateEnterGame) FinishAfterReadyTicks(id);
    return;
  }
  if (!gamePassStarted) {
    if (id == kStateEnterGame) {
      gamePassStarted = true;
      if (options.repair) {
        LauncherContext::GetInstance().RepairGame();
      } else {
        LauncherContext::GetInstance().StartGameUpdate(options.launch);
      }
      MarkGamePassBegun();
    }
    return;
  }
  if (!gamePassEntered) return;
  if (id == kStateEnterGame || (id == kStateException && errorCancelled)) {
    FinishAfterReadyTicks(id);
  }
}

class UiThread : public base::FrameworkThread {
 public:
  UiThread() : FrameworkThread("ui") {}
  ~UiThread() override { Stop(); }

 protected:
  void Init() override {
    base::ThreadRegistry::Instance().RegisterThread(base::kThreadUI);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = MainWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"Launcher";
    RegisterClassExW(&wc);
    window_ = CreateWindowExW(0, L"Launcher", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    LauncherContext::GetInstance().SetMainWindow(window_);
    MsgBoxRequests::SetPresenter(PresentBox);
  }
  void Cleanup() override {
    MsgBoxRequests::SetPresenter(nullptr);
    LauncherContext::GetInstance().SetMainWindow(nullptr);
    DestroyWindow(window_);
    base::ThreadRegistry::Instance().UnregisterThread();
  }

 private:
  HWND window_ = nullptr;
};

class WorkerThread : public base::FrameworkThread {
 public:
  WorkerThread() : FrameworkThread("worker") {}
  ~WorkerThread() override { Stop(); }

 protected:
  void Init() override {
    base::ThreadRegistry::Instance().RegisterThread(base::kThreadWorker);
    LauncherContext::GetInstance().StartWorker();
    if (options.chunk > 0) DownloadManager::GetInstance().SetChunkSize(options.chunk);
    base::ThreadRegistry::Instance().PostRepeatedTask(base::kThreadWorker, MakeWeakCallback([] {
                                                        if (AtRest()) return;
                                                        RunUpdateMachineTick();
                                                        WatchMachine();
                                                      }),
                                                      base::TimeDelta::FromMilliseconds(2), -1);
  }
  void Cleanup() override {
    LauncherContext& context = LauncherContext::GetInstance();
    context.SetState(nullptr);
    context.StopWorker();
    base::ThreadRegistry::Instance().UnregisterThread();
  }
};

bool ParseOptions(int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--game") {
      options.game = true;
    } else if (arg == "--repair") {
      options.game = true;
      options.repair = true;
    } else if (arg == "--launch") {
      options.launch = true;
    } else if (arg == "--chunk" && i + 1 < argc) {
      options.chunk = std::atoll(argv[++i]);
    } else if (arg == "--kill-at" && i + 1 < argc) {
      options.killAt = argv[++i];
    } else if (arg == "--kill-at-progress" && i + 1 < argc) {
      options.killAtProgress = std::atoi(argv[++i]);
    } else if (arg == "--ready-ticks" && i + 1 < argc) {
      options.readyTicks = std::atoi(argv[++i]);
    } else if (arg == "--update-answer" && i + 1 < argc) {
      options.updateAnswer = std::atoi(argv[++i]);
    } else if (arg == "--predownload") {
      options.predownload = true;
    } else if (arg == "--lang" && i + 1 < argc) {
      options.lang = std::filesystem::absolute(argv[++i]).string();
    } else if (arg == "--pause-at-progress" && i + 1 < argc) {
      options.pauseAtProgress = std::atoi(argv[++i]);
    } else if (arg == "--resume-file" && i + 1 < argc) {
      options.resumeFile = std::filesystem::absolute(argv[++i]).string();
    } else if (arg == "--ready-again-at-stage" && i + 1 < argc) {
      options.readyAgainStage = std::atoi(argv[++i]);
    } else if (arg == "--ready-again-at-progress" && i + 1 < argc) {
      options.readyAgainProgress = std::atoi(argv[++i]);
    } else if (arg == "--game-pass-at-progress" && i + 1 < argc) {
      options.gamePassProgress = std::atoi(argv[++i]);
    } else if (arg == "--unwanted") {
      options.unwanted = true;
    } else if (arg == "--kill-in-apply" && i + 1 < argc) {
      if (!ParseApplyKill(argv[++i])) return false;
    } else if (arg == "--replace") {
      options.replace = true;
    } else if (arg == "--retry-file" && i + 1 < argc) {
      options.retryFile = std::filesystem::absolute(argv[++i]).string();
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !ParseOptions(argc, argv)) {
    std::fprintf(
        stderr,
        "usage: %s LAUNCHER_DIR [--game | --repair] [--launch] [--chunk BYTES] [--retry-file PATH]"
        " [--kill-at \"ID W L\"] [--kill-at-progress PERCENT] [--ready-ticks N]"
        " [--update-answer N] [--predownload] [--lang FILE]"
        " [--pause-at-progress PERCENT] [--resume-file PATH]"
        " [--ready-again-at-stage STAGE] [--ready-again-at-progress PERCENT]"
        " [--game-pass-at-progress PERCENT] [--unwanted] [--kill-in-apply \"POINT N\"]"
        " | --replace\n",
        argv[0]);
    return 2;
  }
  alarm(120);  // a run that never comes to rest must not hang its test
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 2;
  }
  if (options.replace) {
    ReplaceRun(kUpdatedLauncherExePath, kLauncherExePath, L"").Apply();
    return 0;
  }
  UiSkinHost::InstallInstance();
  if (killPasses > 0) SetApplyProbe(KillInApply);
  LauncherContext::GetInstance().Init();
  if (!options.lang.empty()) {
    ui::LangStringTable::GetInstance().LoadFromFile(
        ui::StringUtil::MbcsToWide(options.lang, ui::StringUtil::kCodePageUtf8));
  }
  int state = -1;
  {
    UiThread ui;
    WorkerThread worker;
    if (!ui.Start() || !worker.Start()) return 3;
    std::unique_lock<std::mutex> hold(doneLock);
    doneSignal.wait(hold, [] { return doneState >= 0; });
    state = doneState;
    hold.unlock();
    worker.Stop();
    ui.Stop();
  }
  Print("end " + std::to_string(state));
  return 0;
}
