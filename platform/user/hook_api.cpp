#include "platform/user/msg_filter_hooks.h"
#include "platform/win_error.h"
#include "platform/win_process.h"

using platform::MsgFilterHooks;

HHOOK SetWindowsHookExW(int idHook, HOOKPROC fn, HINSTANCE /*module*/, DWORD threadId) {
  if (idHook != WH_MSGFILTER || !fn) {
    SetLastError(idHook != WH_MSGFILTER ? ERROR_NOT_SUPPORTED : ERROR_INVALID_FILTER_PROC);
    return nullptr;
  }
  if (threadId != 0 && threadId != GetCurrentThreadId()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return MsgFilterHooks::ForCurrentThread().Add(fn);
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  if (!MsgFilterHooks::ForCurrentThread().Remove(hook)) {
    SetLastError(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
  }
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  return MsgFilterHooks::ForCurrentThread().CallAfter(hook, code, wParam, lParam);
}

BOOL CallMsgFilterW(LPMSG msg, int code) {
  if (!msg) return FALSE;
  return MsgFilterHooks::ForCurrentThread().CallAfter(nullptr, code, 0,
                                                      reinterpret_cast<LPARAM>(msg)) != 0
             ? TRUE
             : FALSE;
}
