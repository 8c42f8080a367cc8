// The worker thread: runs the update states, the pre-download and the transfer engine, driven
// by a task that repeats every 2 ms.
#pragma once

#include "base/framework_thread.h"
#include "base/time_delta.h"

class MiscThread : public base::FrameworkThread {
 public:
  static constexpr base::TimeDelta kTickDelay = base::TimeDelta::FromMicroseconds(2000);

  MiscThread();
  ~MiscThread() override;

 protected:
  void Init() override;
  void Cleanup() override;

 private:
  void OnWorkerTick();
};
