// A pump that sleeps on a completion port and hands each completion to its handler.
#pragma once

#include <cstdint>

#include "base/completion_port.h"
#include "base/observer_list.h"
#include "base/win_message_pump.h"

namespace base {

class WinIOMessagePump : public WinMessagePump {
 public:
  class CompletionHandler;

  // The per-operation record of a completion, allocated with new. A context whose handler is
  // gone (null) is deleted by the pump when its completion arrives.
  struct CompletionContext {
    CompletionHandler* handler = nullptr;
  };

  class CompletionHandler {
   public:
    virtual ~CompletionHandler() = default;
    virtual void OnCompletion(CompletionContext* context, uint32_t bytes, uint32_t error) = 0;
  };

  class IOObserver {
   public:
    virtual ~IOObserver() = default;
    virtual void BeforeCompletion() = 0;
    virtual void AfterCompletion() = 0;
  };

  void WakeForWork() override;
  void WakeAtTime(const TickTime& run_time) override { delayed_work_time_ = run_time; }

  // Queues a completion for the handler, as a finished operation would. Any thread.
  void PostCompletion(CompletionHandler* handler, CompletionContext* context, uint32_t bytes,
                      uint32_t error);

  void AddIOObserver(IOObserver* observer) { io_observers_.AddObserver(observer); }
  void RemoveIOObserver(IOObserver* observer) { io_observers_.RemoveObserver(observer); }

 private:
  void RunPumpLoop() override;
  // Handles one packet; false when none came within the timeout (negative: no limit).
  bool WaitForCompletion(int64_t timeout_milliseconds);
  int64_t WaitTimeout() const;

  CompletionPort port_;
  ObserverList<IOObserver> io_observers_;  // loop thread only
};

}  // namespace base
