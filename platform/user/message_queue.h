// The message queue of one thread. Other threads post and send into it; only the owning
// thread retrieves. A thread waiting on its queue sleeps on an eventfd that every change
// signals, so a display back end can wait on the same descriptor with its own.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/user/sent_message.h"
#include "platform/win_message.h"

namespace platform {

class MessageQueue {
 public:
  explicit MessageQueue(DWORD threadId);
  ~MessageQueue();
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  DWORD threadId() const { return threadId_; }
  int wakeFd() const { return wakeFd_; }

  // --- Any thread. False once the queue's thread has ended.
  bool Post(const MSG& msg);
  bool Send(std::unique_ptr<SentMessage> message);
  // Wakes the owning thread's wait without changing the queue.
  void Signal();

  // --- Owning thread.
  void PostQuit(int exitCode);
  std::unique_ptr<SentMessage> TakeSent();
  // Posted messages, then WM_QUIT, then WM_PAINT, then WM_TIMER, as filtered.
  bool Retrieve(MSG* out, HWND window, UINT filterMin, UINT filterMax, bool remove);
  // High word: kinds present; low word: kinds new since the last clear. Both masked.
  DWORD Status(UINT flags, bool clearNew);
  // Sleeps until Signal or a change, at most timeoutMs (negative: no limit) and never past
  // the next timer's due time.
  void Wait(long long timeoutMs);
  void NoteRetrieved(const MSG& msg);
  DWORD lastMessageTime() const { return lastTime_; }
  POINT lastMessagePos() const { return lastPos_; }

  UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
  bool KillTimer(HWND window, UINT_PTR id);
  bool HasTimerProc(HWND window, UINT_PTR id, TIMERPROC proc) const;

  // Any thread: a window of this thread gained or lost an invalid area (or visibility).
  void SetNeedsPaint(HWND window, bool needsPaint);
  // The window is gone: its timers and paint requests go with it.
  void ForgetWindow(HWND window);

  // Thread exit: pending sends are answered with 0; later posts and sends fail.
  void Close();

 private:
  struct Timer {
    HWND window;
    UINT_PTR id;
    UINT elapseMs;
    TIMERPROC proc;
    unsigned long long dueMs;
  };

  bool MatchesWindow(HWND filter, HWND window) const;
  UINT PresentBitsLocked(unsigned long long nowMs) const;
  void SignalLocked();

  const DWORD threadId_;
  const int wakeFd_;
  mutable std::mutex mutex_;  // guards every member below
  std::deque<MSG> posted_;
  std::deque<std::unique_ptr<SentMessage>> sent_;
  bool quit_ = false;
  int quitCode_ = 0;
  std::vector<Timer> timers_;
  std::vector<HWND> paint_;
  UINT newBits_ = 0;
  bool closed_ = false;
  UINT_PTR nextThreadTimerId_ = 1;
  DWORD lastTime_ = 0;  // owning thread only
  POINT lastPos_{};     // owning thread only
};

}  // namespace platform
