/*
 * Carries a call to the thread that owns a window and brings its result back. RunOnWindowThread
 * finds the owner and hands over to RunOnThread, which runs the call directly on the same thread
 * or queues it as a SentMessage and blocks. ServeSentMessages on the target thread runs it, and
 * its completion callback fills a shared Reply and signals the sender. A blocked sender serves its
 * own sent messages too, so window procedures can run re-entrantly inside the wait.
 */
#include "platform/user/window_dispatch.h"

#include <atomic>
#include <chrono>

#include "platform/user/message_queue.h"
#include "platform/user/queue_registry.h"
#include "platform/user/station_link.h"
#include "platform/user/window_table.h"
#include "platform/win_error.h"
#include "platform/win_process.h"

namespace platform {

// The upper half of a handle is its process id: 0x0000002A00010003 belongs to process 0x2A, or 42.
DWORD ProcessOfWindow(HWND hwnd) {
  return static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(hwnd) >> 32);
}

bool IsLocalWindow(HWND hwnd) { return ProcessOfWindow(hwnd) == GetCurrentProcessId(); }

LRESULT CallWindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = nullptr;
  {
    // The lock covers only the lookup; the procedure runs after it is released, since it may call
    // back into the window functions.
    auto lock = WindowTable::GetInstance().Lock();
    if (const WindowObject* window = WindowTable::GetInstance().Find(hwnd)) proc = window->proc;
  }
  if (!proc) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return proc(hwnd, msg, wParam, lParam);
}

bool ServeSentMessages(MessageQueue& queue) {
  bool served = false;
  while (auto message = queue.TakeSent()) {
    message->Run();
    served = true;
  }
  return served;
}

namespace {

struct Reply {
  std::atomic<bool> done{false};
  bool delivered = false;  // written before done is set
  LRESULT result = 0;
};

}  // namespace

bool RunOnThread(DWORD threadId, std::function<LRESULT()> call, long long timeoutMs,
                 LRESULT* result) {
  auto self = QueueRegistry::GetInstance().Current();
  if (threadId == self->threadId()) {
    *result = call();
    return true;
  }
  auto target = QueueRegistry::GetInstance().ForThread(threadId);
  if (!target) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return false;
  }
  auto reply = std::make_shared<Reply>();
  // Reply is shared, not on the stack: after a timeout nothing here withdraws the message, so the
  // callback may still write to it later. For the same reason `call` must own what it captures.
  auto message =
      std::make_unique<SentMessage>(std::move(call), [reply, self](LRESULT value, bool delivered) {
        reply->result = value;
        reply->delivered = delivered;
        // The release store pairs with the acquire load in the wait loop, so result and delivered
        // are visible once done reads true.
        reply->done.store(true, std::memory_order_release);
        self->Signal();
      });
  if (!target->Send(std::move(message))) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return false;
  }
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  while (!reply->done.load(std::memory_order_acquire)) {
    // Two threads sending to each other would both block without this.
    if (ServeSentMessages(*self)) continue;
    long long remaining = -1;
    if (timeoutMs >= 0) {
      remaining =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (remaining <= 0) {
        SetLastError(ERROR_TIMEOUT);
        return false;
      }
    }
    self->Wait(remaining);
  }
  if (!reply->delivered) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  *result = reply->result;
  return true;
}

bool RunOnWindowThread(HWND hwnd, std::function<LRESULT()> call, long long timeoutMs,
                       LRESULT* result) {
  DWORD threadId = 0;
  {
    auto lock = WindowTable::GetInstance().Lock();
    if (const WindowObject* window = WindowTable::GetInstance().Find(hwnd))
      threadId = window->threadId;
  }
  if (!threadId) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  return RunOnThread(threadId, std::move(call), timeoutMs, result);
}

}  // namespace platform
