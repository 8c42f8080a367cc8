#include "launcher/quit_signal_watcher.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include "base/thread_registry.h"
#include "platform/windows.h"

namespace {

constexpr char kSignalByte = 's';
constexpr char kStopByte = 'x';
// While a signal waits for the UI thread to register, the watcher looks again this often.
constexpr int kRetryMilliseconds = 20;
// A closed terminal (SIGHUP) ends the run as a request to stop does.
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler may only make async-signal-safe calls: it writes one byte to the watcher.
std::atomic<int> handlerWriteEnd{-1};

void OnQuitSignal(int) {
  const int fd = handlerWriteEnd.load();
  if (fd >= 0) {
    const char byte = kSignalByte;
    (void)!write(fd, &byte, 1);
  }
}

void SetHandler(void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int quitSignal : kQuitSignals) sigaction(quitSignal, &action, nullptr);
}

}  // namespace

QuitSignalWatcher::~QuitSignalWatcher() { Stop(); }

bool QuitSignalWatcher::Start() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  wakeRead_ = ends[0];
  wakeWrite_ = ends[1];
  handlerWriteEnd.store(wakeWrite_);
  SetHandler(&OnQuitSignal);
  watcher_ = std::thread([this] { Watch(); });
  return true;
}

void QuitSignalWatcher::Stop() {
  if (!watcher_.joinable()) return;
  SetHandler(SIG_DFL);
  handlerWriteEnd.store(-1);
  const char byte = kStopByte;
  (void)!write(wakeWrite_, &byte, 1);
  watcher_.join();
  close(wakeRead_);
  close(wakeWrite_);
  wakeRead_ = wakeWrite_ = -1;
}

void QuitSignalWatcher::Watch() {
  bool quitPending = false;
  for (;;) {
    pollfd wake = {wakeRead_, POLLIN, 0};
    if (poll(&wake, 1, quitPending ? kRetryMilliseconds : -1) < 0 && errno != EINTR) return;
    char byte = 0;
    while (read(wakeRead_, &byte, 1) == 1) {
      if (byte == kStopByte) return;
      quitPending = true;
    }
    if (quitPending && PostQuit()) quitPending = false;
  }
}

bool QuitSignalWatcher::PostQuit() {
  return base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [] { PostQuitMessage(0); });
}
