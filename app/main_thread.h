// The UI thread: runs on the process's main thread, owns the windows and the worker thread,
// and fixes the order of the launcher's start-up and shutdown.
#pragma once

#include <memory>

#include "base/framework_thread.h"
#include "base/time_delta.h"

class FormDialogPresenter;
class MiscThread;

class MainThread : public base::FrameworkThread {
 public:
  static constexpr base::TimeDelta kTickDelay = base::TimeDelta::FromMicroseconds(500000);

  MainThread();
  ~MainThread() override;

 protected:
  void Init() override;
  void Cleanup() override;

 private:
  void OnUiTick();

  std::unique_ptr<MiscThread> worker_;            // from Init to Cleanup
  std::unique_ptr<FormDialogPresenter> dialogs_;  // from Init to Cleanup
};
