// The UI thread: runs on the process's main thread, owns the windows and the worker thread,
// and fixes the order of the launcher's start-up and shutdown.
#pragma once

#include <memory>

#include "base/framework_thread.h"
#include "base/time_delta.h"

class MiscThread;
class PlainMainWindow;

class MainThread : public base::FrameworkThread {
 public:
  static constexpr base::TimeDelta kTickDelay = base::TimeDelta::FromMicroseconds(500000);
  // The message the UI tick sends to the main window.
  static constexpr unsigned kUiTickMessage = 2425;

  MainThread();
  ~MainThread() override;

 protected:
  void Init() override;
  void Cleanup() override;

 private:
  void OnUiTick();

  std::unique_ptr<MiscThread> worker_;  // from Init to Cleanup
  std::unique_ptr<PlainMainWindow> mainWindow_;
};
