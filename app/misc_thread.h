// The worker thread: runs the update states, the pre-download and the transfer engine, driven
// by a task that repeats every 2 ms while any of them has work, and sleeps while none has.
#pragma once

#include <memory>

#include "base/framework_thread.h"
#include "base/idle_aware_ticker.h"
#include "base/time_delta.h"

class MiscThread : public base::FrameworkThread {
 public:
  static constexpr base::TimeDelta kTickDelay = base::TimeDelta::FromMicroseconds(2000);
  // The longest sleep while nothing is due.
  static constexpr base::TimeDelta kLongestIdleDelay = base::TimeDelta::FromSeconds(1);

  MiscThread();
  ~MiscThread() override;

 protected:
  void Init() override;
  void Cleanup() override;

 private:
  void OnWorkerTick();

  std::unique_ptr<base::IdleAwareTicker> ticker;  // worker thread only
};
