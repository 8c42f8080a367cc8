// A thread that owns a message loop, with hooks that run on the thread before and after the
// loop runs.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "base/support_weak_callback.h"
#include "base/thread.h"
#include "base/waitable_event.h"
#include "base/win_message_pump.h"

namespace base {

class LoopProvider;
class MessageLoop;
class MessageLoopProxy;

class FrameworkThread : public Thread, public virtual SupportWeakCallback {
 public:
  // kCustomLoop takes its loop from the loop provider.
  enum LoopType { kDefaultLoop = 0, kUILoop = 1, kIOLoop = 2, kCustomLoop = 3 };

  explicit FrameworkThread(const char* name);
  // Stops the thread. Init and Cleanup are virtual: a derived class that overrides them must
  // call Stop in its own destructor, while its overrides still exist.
  ~FrameworkThread() override;

  // Starts a new thread with a default loop and returns once Init has run there. False when
  // the thread already runs, was stopped before, or could not be created.
  bool Start();

  // Makes the calling thread the framework thread until its loop ends.
  void RunOnCallingThread(int loop_type, WinMessagePump::Dispatcher* dispatcher);

  // Ends the loop once it is idle and waits for the thread. Called from another thread (or
  // after RunOnCallingThread returned); a stopped thread is not restarted.
  void Stop();

  // Used by loops of type kCustomLoop; set before the thread starts.
  void SetLoopProvider(std::shared_ptr<LoopProvider> provider);

  bool running() const { return running_; }
  const std::string& name() const { return name_; }
  // The thread's loop; on the thread itself only, null outside its run.
  MessageLoop* message_loop() const { return loop_; }
  // A handle to the thread's loop while it exists; empty before and after. Any thread.
  std::shared_ptr<MessageLoopProxy> message_loop_proxy();

 protected:
  // On the new thread, after the loop is made and before Start returns.
  virtual void Init() {}
  // On the thread, after the loop's run returned and before the loop is destroyed.
  virtual void Cleanup() {}

  void Run() override;

 private:
  std::unique_ptr<MessageLoop> CreateLoop();
  void Quit();

  bool running_ = false;                              // owner's thread only
  bool stopping_ = false;                             // owner's thread only; never cleared
  int loop_type_ = kDefaultLoop;                      // set before the thread starts
  MessageLoop* loop_ = nullptr;                       // the thread itself only
  std::shared_ptr<LoopProvider> loop_provider_;       // set before the thread starts
  WinMessagePump::Dispatcher* dispatcher_ = nullptr;  // set before the thread starts
  WaitableEvent start_event_;
  std::string name_;

  std::mutex proxy_lock_;
  std::shared_ptr<MessageLoopProxy> loop_proxy_;  // guarded by proxy_lock_
};

}  // namespace base
