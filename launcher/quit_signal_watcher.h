// Ends the launcher run on SIGTERM, SIGINT or SIGHUP: the UI thread gets the quit message that ends
// its loop, and the run shuts down in its usual order.
#pragma once

#include <atomic>
#include <thread>

class QuitSignalWatcher {
 public:
  QuitSignalWatcher() = default;
  QuitSignalWatcher(const QuitSignalWatcher&) = delete;
  QuitSignalWatcher& operator=(const QuitSignalWatcher&) = delete;
  ~QuitSignalWatcher();

  // Installs the signal handlers and starts watching. False when that cannot be done; the
  // signals then keep their default effect.
  bool Start();
  // Stops watching and restores the default handling of the signals.
  void Stop();

 private:
  void Watch();
  // Posts the quit message to the UI thread; false while no UI thread is registered.
  static bool PostQuit();

  std::thread watcher_;
  int wakeRead_ = -1;   // read by the watcher only
  int wakeWrite_ = -1;  // written by the signal handler and by Stop
};
