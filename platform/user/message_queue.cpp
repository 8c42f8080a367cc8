#include "platform/user/message_queue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "platform/backend/display_backend.h"
#include "platform/win_time.h"

namespace platform {

namespace {

UINT KindOf(UINT message) {
  if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) return QS_MOUSEMOVE;
  if (message > WM_MOUSEMOVE && message <= WM_MOUSELAST) return QS_MOUSEBUTTON;
  if (message >= WM_NCLBUTTONDOWN && message <= WM_NCLBUTTONDBLCLK) return QS_MOUSEBUTTON;
  if (message >= WM_KEYFIRST && message <= WM_KEYLAST) return QS_KEY;
  return QS_POSTMESSAGE;
}

bool InRange(UINT message, UINT filterMin, UINT filterMax) {
  if (filterMin == 0 && filterMax == 0) return true;
  return message >= filterMin && message <= filterMax;
}

unsigned long long NowMs() { return GetTickCount64(); }

}  // namespace

MessageQueue::MessageQueue(DWORD threadId)
    : threadId_(threadId), wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

MessageQueue::~MessageQueue() {
  Close();
  if (wakeFd_ >= 0) close(wakeFd_);
}

void MessageQueue::SignalLocked() {
  const uint64_t one = 1;
  if (wakeFd_ >= 0) (void)!write(wakeFd_, &one, sizeof(one));
}

void MessageQueue::Signal() {
  std::lock_guard lock(mutex_);
  SignalLocked();
}

bool MessageQueue::Post(const MSG& msg) {
  std::lock_guard lock(mutex_);
  if (closed_) return false;
  posted_.push_back(msg);
  newBits_ |= KindOf(msg.message) | (KindOf(msg.message) == QS_POSTMESSAGE ? QS_ALLPOSTMESSAGE : 0);
  SignalLocked();
  return true;
}

bool MessageQueue::Send(std::unique_ptr<SentMessage> message) {
  std::unique_lock lock(mutex_);
  if (closed_) {
    lock.unlock();
    return false;  // the message answers "not delivered" as it is destroyed
  }
  sent_.push_back(std::move(message));
  newBits_ |= QS_SENDMESSAGE;
  SignalLocked();
  return true;
}

void MessageQueue::PostQuit(int exitCode) {
  std::lock_guard lock(mutex_);
  quit_ = true;
  quitCode_ = exitCode;
  newBits_ |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
  SignalLocked();
}

std::unique_ptr<SentMessage> MessageQueue::TakeSent() {
  std::lock_guard lock(mutex_);
  if (sent_.empty()) return nullptr;
  auto message = std::move(sent_.front());
  sent_.pop_front();
  return message;
}

bool MessageQueue::MatchesWindow(HWND filter, HWND window) const {
  if (filter == nullptr) return true;
  if (filter == reinterpret_cast<HWND>(-1)) return window == nullptr;
  return filter == window;
}

bool MessageQueue::Retrieve(MSG* out, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  std::lock_guard lock(mutex_);
  newBits_ = 0;
  for (auto it = posted_.begin(); it != posted_.end(); ++it) {
    if (MatchesWindow(window, it->hwnd) && InRange(it->message, filterMin, filterMax)) {
      *out = *it;
      if (remove) posted_.erase(it);
      return true;
    }
  }
  if (quit_ && InRange(WM_QUIT, filterMin, filterMax)) {
    *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(quitCode_), 0, GetTickCount(), {0, 0}};
    if (remove) quit_ = false;
    return true;
  }
  if (InRange(WM_PAINT, filterMin, filterMax)) {
    for (HWND candidate : paint_) {
      if (window == reinterpret_cast<HWND>(-1) || !MatchesWindow(window, candidate)) continue;
      // Stays queued until the window validates its area (BeginPaint).
      *out = MSG{candidate, WM_PAINT, 0, 0, GetTickCount(), {0, 0}};
      return true;
    }
  }
  if (InRange(WM_TIMER, filterMin, filterMax)) {
    const unsigned long long now = NowMs();
    for (auto& timer : timers_) {
      if (timer.dueMs > now || !MatchesWindow(window, timer.window)) continue;
      *out = MSG{timer.window,
                 WM_TIMER,
                 timer.id,
                 reinterpret_cast<LPARAM>(timer.proc),
                 static_cast<DWORD>(now),
                 {0, 0}};
      if (remove) timer.dueMs = now + timer.elapseMs;
      return true;
    }
  }
  return false;
}

UINT MessageQueue::PresentBitsLocked(unsigned long long nowMs) const {
  UINT bits = 0;
  for (const MSG& msg : posted_) {
    const UINT kind = KindOf(msg.message);
    bits |= kind | (kind == QS_POSTMESSAGE ? QS_ALLPOSTMESSAGE : 0);
  }
  if (quit_) bits |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
  if (!sent_.empty()) bits |= QS_SENDMESSAGE;
  if (!paint_.empty()) bits |= QS_PAINT;
  for (const auto& timer : timers_) {
    if (timer.dueMs <= nowMs) bits |= QS_TIMER;
  }
  return bits;
}

DWORD MessageQueue::Status(UINT flags, bool clearNew) {
  std::lock_guard lock(mutex_);
  const unsigned long long now = NowMs();
  // A timer that came due counts as new input.
  for (const auto& timer : timers_) {
    if (timer.dueMs <= now) newBits_ |= QS_TIMER;
  }
  if (!paint_.empty()) newBits_ |= QS_PAINT;
  const UINT present = PresentBitsLocked(now) & flags;
  const UINT fresh = newBits_ & flags;
  if (clearNew) newBits_ &= ~flags;
  return (static_cast<DWORD>(present) << 16) | fresh;
}

void MessageQueue::Wait(long long timeoutMs) {
  {
    std::lock_guard lock(mutex_);
    // Only timers still to come end the wait early: one already due is queued input that
    // the caller has seen (or filtered out), and waking for it again would spin.
    const unsigned long long now = NowMs();
    for (const auto& timer : timers_) {
      if (timer.dueMs <= now) continue;
      const auto untilTimer = static_cast<long long>(timer.dueMs - now);
      if (timeoutMs < 0 || untilTimer < timeoutMs) timeoutMs = untilTimer;
    }
  }
  ActiveDisplayBackend().WaitForQueue(wakeFd_, timeoutMs);
  uint64_t value = 0;
  (void)!read(wakeFd_, &value, sizeof(value));  // non-blocking: clears a pending wake
}

void MessageQueue::NoteRetrieved(const MSG& msg) {
  lastTime_ = msg.time;
  lastPos_ = msg.pt;
}

UINT_PTR MessageQueue::SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  elapseMs = std::clamp<UINT>(elapseMs, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  std::lock_guard lock(mutex_);
  if (window == nullptr) {
    // Thread timers get fresh ids unless an existing thread timer's id is given.
    const bool known = std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
      return t.window == nullptr && t.id == id;
    });
    if (!known) id = nextThreadTimerId_++;
  }
  const unsigned long long due = NowMs() + elapseMs;
  for (auto& timer : timers_) {
    if (timer.window == window && timer.id == id) {
      timer = Timer{window, id, elapseMs, proc, due};
      SignalLocked();
      return window ? (id ? id : 1) : id;
    }
  }
  timers_.push_back(Timer{window, id, elapseMs, proc, due});
  SignalLocked();
  return window ? (id ? id : 1) : id;
}

bool MessageQueue::KillTimer(HWND window, UINT_PTR id) {
  std::lock_guard lock(mutex_);
  const auto before = timers_.size();
  std::erase_if(timers_, [&](const Timer& t) { return t.window == window && t.id == id; });
  // A WM_TIMER already taken but not yet dispatched cannot be recalled; retrieval never
  // queues one, so nothing else is left behind.
  return timers_.size() != before;
}

bool MessageQueue::HasTimerProc(HWND window, UINT_PTR id, TIMERPROC proc) const {
  std::lock_guard lock(mutex_);
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
    return t.window == window && t.id == id && t.proc == proc;
  });
}

void MessageQueue::SetNeedsPaint(HWND window, bool needsPaint) {
  std::lock_guard lock(mutex_);
  const auto it = std::find(paint_.begin(), paint_.end(), window);
  if (needsPaint && it == paint_.end()) {
    paint_.push_back(window);
    newBits_ |= QS_PAINT;
    SignalLocked();
  } else if (!needsPaint && it != paint_.end()) {
    paint_.erase(it);
  }
}

void MessageQueue::ForgetWindow(HWND window) {
  std::lock_guard lock(mutex_);
  std::erase(paint_, window);
  std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
}

void MessageQueue::Close() {
  std::deque<std::unique_ptr<SentMessage>> pending;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    pending.swap(sent_);
    posted_.clear();
    timers_.clear();
    paint_.clear();
  }
  // Destroying them answers their senders (outside the lock: a sender may be this queue).
}

}  // namespace platform
