// Posting, sending, retrieving and dispatching messages; window timers.
#include <chrono>

#include "platform/station/station_client.h"
#include "platform/station/window_station.h"
#include "platform/user/dispatched_input.h"
#include "platform/user/message_queue.h"
#include "platform/user/queue_registry.h"
#include "platform/user/window_dispatch.h"
#include "platform/user/window_table.h"
#include "platform/win_error.h"
#include "platform/win_process.h"
#include "platform/win_time.h"

using platform::MessageQueue;
using platform::QueueRegistry;
using platform::WindowTable;

namespace {

MSG MakeMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return MSG{hwnd, msg, wParam, lParam, GetTickCount(), {0, 0}};
}

std::shared_ptr<MessageQueue> QueueOfLocalWindow(HWND hwnd) {
  auto lock = WindowTable::GetInstance().Lock();
  const auto* window = WindowTable::GetInstance().Find(hwnd);
  return window ? window->queue : nullptr;
}

bool ValidRetrieveFilter(HWND hwnd) {
  if (!hwnd || hwnd == reinterpret_cast<HWND>(-1)) return true;
  if (QueueOfLocalWindow(hwnd)) return true;
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return false;
}

}  // namespace

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!hwnd) return PostThreadMessageW(GetCurrentThreadId(), msg, wParam, lParam);
  if (hwnd == HWND_BROADCAST) {
    for (const auto& window : platform::WindowStation::TopLevelWindows()) {
      PostMessageW(window.hwnd, msg, wParam, lParam);
    }
    return TRUE;
  }
  if (!platform::IsLocalWindow(hwnd)) {
    if (platform::StationClient::Post(hwnd, msg, wParam, lParam)) return TRUE;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const auto queue = QueueOfLocalWindow(hwnd);
  if (!queue || !queue->Post(MakeMessage(hwnd, msg, wParam, lParam))) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return TRUE;
}

BOOL PostThreadMessageW(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto queue = threadId == GetCurrentThreadId()
                         ? QueueRegistry::GetInstance().Current()
                         : QueueRegistry::GetInstance().ForThread(threadId);
  if (!queue || !queue->Post(MakeMessage(nullptr, msg, wParam, lParam))) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  return TRUE;
}

void PostQuitMessage(int exitCode) { QueueRegistry::GetInstance().Current()->PostQuit(exitCode); }

LRESULT SendMessageTimeoutW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT /*flags*/,
                            UINT timeoutMs, DWORD_PTR* result) {
  LRESULT value = 0;
  bool ok = false;
  if (hwnd && !platform::IsLocalWindow(hwnd)) {
    ok = platform::StationClient::Send(hwnd, msg, wParam, lParam, timeoutMs, &value);
    if (!ok && GetLastError() != ERROR_TIMEOUT) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  } else {
    ok = platform::RunOnWindowThread(
        hwnd, [=] { return platform::CallWindowProcedure(hwnd, msg, wParam, lParam); }, timeoutMs,
        &value);
  }
  if (result) *result = ok ? static_cast<DWORD_PTR>(value) : 0;
  return ok ? TRUE : FALSE;
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !platform::IsLocalWindow(hwnd)) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(hwnd, msg, wParam, lParam, SMTO_ABORTIFHUNG,
                        LAUNCHER_CROSS_PROCESS_SEND_TIMEOUT_MS, &result);
    return static_cast<LRESULT>(result);
  }
  LRESULT value = 0;
  platform::RunOnWindowThread(
      hwnd, [=] { return platform::CallWindowProcedure(hwnd, msg, wParam, lParam); }, -1, &value);
  return value;
}

BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT msgFilterMin, UINT msgFilterMax, UINT removeMsg) {
  if (!msg || !ValidRetrieveFilter(hwnd)) return FALSE;
  auto queue = QueueRegistry::GetInstance().Current();
  platform::ServeSentMessages(*queue);
  if (!queue->Retrieve(msg, hwnd, msgFilterMin, msgFilterMax, (removeMsg & PM_REMOVE) != 0)) {
    return FALSE;
  }
  queue->NoteRetrieved(*msg);
  return TRUE;
}

BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT msgFilterMin, UINT msgFilterMax) {
  if (!msg || !ValidRetrieveFilter(hwnd)) return -1;
  auto queue = QueueRegistry::GetInstance().Current();
  while (true) {
    platform::ServeSentMessages(*queue);
    if (queue->Retrieve(msg, hwnd, msgFilterMin, msgFilterMax, true)) {
      queue->NoteRetrieved(*msg);
      return msg->message == WM_QUIT ? FALSE : TRUE;
    }
    queue->Wait(-1);
  }
}

BOOL TranslateMessage(const MSG* msg) {
  // Characters come from the display back end, which posts WM_CHAR after the key-down with the
  // native event's text; here a key message only counts as translated.
  if (!msg) return FALSE;
  return msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN ? TRUE : FALSE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  auto queue = QueueRegistry::GetInstance().Current();
  if (msg->message == WM_TIMER && msg->lParam) {
    // Only a callback that a live timer of this thread names is called.
    const auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    if (!queue->HasTimerProc(msg->hwnd, msg->wParam, proc)) return 0;
    proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  if (QueueOfLocalWindow(msg->hwnd) != queue) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  platform::DispatchedInput::Current().Note(*msg);
  return platform::CallWindowProcedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL WaitMessage() {
  auto queue = QueueRegistry::GetInstance().Current();
  while (true) {
    const bool served = platform::ServeSentMessages(*queue);
    if (served || (queue->Status(QS_ALLINPUT, false) & 0xFFFF)) return TRUE;
    queue->Wait(-1);
  }
}

DWORD GetQueueStatus(UINT flags) {
  return QueueRegistry::GetInstance().Current()->Status(flags & QS_ALLINPUT, true);
}

DWORD MsgWaitForMultipleObjectsEx(DWORD nCount, const HANDLE* /*handles*/, DWORD milliseconds,
                                  DWORD wakeMask, DWORD flags) {
  if (nCount != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  auto queue = QueueRegistry::GetInstance().Current();
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (true) {
    const DWORD status = queue->Status(wakeMask & QS_ALLINPUT, false);
    const DWORD relevant = (flags & MWMO_INPUTAVAILABLE) ? (status >> 16) : (status & 0xFFFF);
    if (relevant) return WAIT_OBJECT_0 + nCount;
    long long remaining = -1;
    if (milliseconds != INFINITE) {
      remaining =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (remaining <= 0) return WAIT_TIMEOUT;
    }
    queue->Wait(remaining);
  }
}

DWORD GetMessageTime() { return QueueRegistry::GetInstance().Current()->lastMessageTime(); }

LONG GetMessagePos() {
  const POINT pt = QueueRegistry::GetInstance().Current()->lastMessagePos();
  return MAKELONG(pt.x, pt.y);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR idEvent, UINT elapse, TIMERPROC timerFunc) {
  auto queue = QueueRegistry::GetInstance().Current();
  if (hwnd && QueueOfLocalWindow(hwnd) != queue) {
    SetLastError(hwnd && QueueOfLocalWindow(hwnd) ? ERROR_ACCESS_DENIED
                                                  : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return queue->SetTimer(hwnd, idEvent, elapse, timerFunc);
}

BOOL KillTimer(HWND hwnd, UINT_PTR idEvent) {
  auto queue = hwnd ? QueueOfLocalWindow(hwnd) : QueueRegistry::GetInstance().Current();
  if (!queue || !queue->KillTimer(hwnd, idEvent)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}
