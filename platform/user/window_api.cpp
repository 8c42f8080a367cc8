// Creating and destroying windows; window data, text and properties.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/backend/display_backend.h"
#include "platform/station/station_client.h"
#include "platform/station/window_station.h"
#include "platform/user/input_composition.h"
#include "platform/user/message_queue.h"
#include "platform/user/queue_registry.h"
#include "platform/user/thread_input_state.h"
#include "platform/user/window_dispatch.h"
#include "platform/user/window_internal.h"
#include "platform/win_error.h"
#include "platform/win_process.h"

using platform::WindowObject;
using platform::WindowTable;

namespace {

// Default placement for CW_USEDEFAULT: the primary monitor's work area, half its size.
RECT DefaultPlacement(int x, int y, int width, int height) {
  // Stands in when no monitor is reported as primary.
  RECT work{0, 0, 1920, 1040};
  for (const auto& monitor : platform::ActiveDisplayBackend().Monitors()) {
    if (monitor.primary) work = monitor.work;
  }
  // x alone decides: when it is CW_USEDEFAULT, the given y is replaced too.
  if (x == CW_USEDEFAULT) x = work.left, y = work.top;
  // The width decides for both sizes in the same way. A work area of 1920 by 1040 gives 960 by
  // 520.
  if (width == CW_USEDEFAULT) {
    width = (work.right - work.left) / 2;
    height = (work.bottom - work.top) / 2;
  }
  return RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

// Children and message-only windows: CW_USEDEFAULT means 0.
RECT ChildPlacement(int x, int y, int width, int height) {
  // Each value is replaced on its own here, so a default x leaves y as given.
  const auto value = [](int v) { return v == CW_USEDEFAULT ? 0 : v; };
  return RECT{value(x), value(y), value(x) + std::max(value(width), 0),
              value(y) + std::max(value(height), 0)};
}

// Climbs the parent links to the window that has none. Gives null when the handle, or a parent on
// the way, is not in the table.
HWND RootOf(HWND hwnd) {
  while (WindowObject* window = WindowTable::GetInstance().Find(hwnd)) {
    if (!window->parent) return hwnd;
    hwnd = window->parent;
  }
  return nullptr;
}

void SendDestroy(HWND hwnd) {
  // The parent hears WM_DESTROY before its children, the reverse of SendNcDestroy. For a parent P
  // with a child C the whole order is WM_DESTROY to P and C, then WM_NCDESTROY to C and P.
  platform::CallWindowProcedure(hwnd, WM_DESTROY, 0, 0);
  std::vector<HWND> children;
  // Read after the handler has run, since it may have destroyed children itself, and copied
  // because further handlers can change the list.
  platform::WithWindow(hwnd, [&](WindowObject& w) { children = w.children; });
  for (HWND child : children) SendDestroy(child);
}

// Forgets a window whose WM_NCDESTROY has been delivered.
void Forget(HWND hwnd) {
  // This is the calling thread's state, which is the right one because DestroyWindow refuses
  // windows of other threads.
  auto& input = platform::ThreadInputState::Current();
  if (input.focus == hwnd) input.focus = nullptr;
  if (input.capture == hwnd) input.capture = nullptr;
  if (input.active == hwnd) input.active = nullptr;
  if (platform::ForegroundWindow() == hwnd) platform::SetForegroundWindowValue(nullptr);
  bool shown = false;
  std::shared_ptr<WindowObject> doomed;
  std::vector<HDC> dcs;
  {
    auto lock = WindowTable::GetInstance().Lock();
    auto& table = WindowTable::GetInstance();
    // The shared pointer is declared outside the block, so the object survives Erase and is let go
    // only after the lock.
    doomed = table.FindShared(hwnd);
    if (!doomed) return;
    if (WindowObject* parent = table.Find(doomed->parent)) std::erase(parent->children, hwnd);
    for (auto& [other, window] : table.windows()) {
      if (window->lastActivePopup == hwnd) window->lastActivePopup = nullptr;
    }
    // Balances the increment made in CreateWindowExW.
    --doomed->windowClass->windowCount;
    doomed->queue->ForgetWindow(hwnd);
    shown = !doomed->messageOnly;
    // The device contexts are taken out under the lock and released after it.
    dcs.swap(doomed->dcs);
    table.Erase(hwnd);
  }
  platform::ReleaseDcs(std::move(dcs));
  platform::InputComposition::GetInstance().Forget(hwnd);
  // Message-only windows were never announced to the backend, so their end is not reported either.
  if (shown) platform::ActiveDisplayBackend().WindowDestroyed(hwnd);
}

void SendNcDestroy(HWND hwnd) {
  std::vector<HWND> children;
  // A copy is needed, because Forget takes each child out of the parent's own list during the
  // loop.
  platform::WithWindow(hwnd, [&](WindowObject& w) { children = w.children; });
  for (HWND child : children) SendNcDestroy(child);
  platform::CallWindowProcedure(hwnd, WM_NCDESTROY, 0, 0);
  // Comes after WM_NCDESTROY, so the procedure can still reach its window data there, for example
  // to free an object kept in GWLP_USERDATA.
  Forget(hwnd);
}

}  // namespace

// Builds the window and enters it in the table under the lock, then sends the creation messages
// without it, since a window procedure may call back into these functions. The order is
// WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE and last the showing. Returns null when the arguments
// are refused, when the procedure rejects the window or when the window destroys itself on the
// way.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  auto window = std::make_shared<WindowObject>();
  // The window belongs to the calling thread; its queue is made here if this is the thread's first
  // use.
  window->queue = platform::QueueRegistry::GetInstance().Current();
  window->threadId = window->queue->threadId();
  HWND hwnd = nullptr;
  {
    auto lock = WindowTable::GetInstance().Lock();
    auto& table = WindowTable::GetInstance();
    window->windowClass = table.FindClass(className);
    if (!window->windowClass) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    if (parent == HWND_MESSAGE) {
      window->messageOnly = true;
    } else if (parent) {
      if (!table.Find(parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
      }
      if (style & WS_CHILD) {
        // Only WS_CHILD makes a real parent. Without it the given window leads to an owner, and
        // that is its root: a dialog created with a button as parent is owned by the button's
        // top-level window.
        window->parent = parent;
      } else {
        window->owner = RootOf(parent);
      }
    } else if (style & WS_CHILD) {
      SetLastError(ERROR_TLW_WITH_WSCHILD);
      return nullptr;
    }
    window->proc = window->windowClass->proc;
    window->style = style & ~WS_VISIBLE;  // shown below, after WM_CREATE
    window->exStyle = exStyle;
    window->instance = instance;
    // For a child the menu argument carries the control id, not a menu.
    window->id = (style & WS_CHILD) ? reinterpret_cast<LONG_PTR>(menu) : 0;
    window->title = windowName ? windowName : L"";
    // An owned window has no parent, so it is placed like any other top-level window.
    window->rect = window->parent || window->messageOnly ? ChildPlacement(x, y, width, height)
                                                         : DefaultPlacement(x, y, width, height);
    window->zStamp = platform::NextZStamp();
    ++window->windowClass->windowCount;
    hwnd = table.Add(window)->hwnd;
    // The newest child goes to the front of the list. A window without a parent finds nothing
    // here.
    if (WindowObject* p = table.Find(window->parent)) p->children.insert(p->children.begin(), hwnd);
  }
  if (!window->messageOnly) {
    if (!window->parent) platform::WindowStation::EnsureListening();
    platform::ActiveDisplayBackend().WindowCreated(hwnd);
  }
  const RECT rect = window->rect;  // read before any procedure can change it
  // The members follow the order of CREATESTRUCTW, with height before width and top before left.
  // The style is the one asked for, so WS_VISIBLE is still in it although the window's own style
  // lacks it. The record lives on this stack and is valid only during the two messages.
  CREATESTRUCTW create{param,
                       instance,
                       menu,
                       parent,
                       rect.bottom - rect.top,
                       rect.right - rect.left,
                       rect.top,
                       rect.left,
                       static_cast<LONG>(style),
                       windowName,
                       className,
                       exStyle};
  const auto createParam = reinterpret_cast<LPARAM>(&create);
  // A zero from WM_NCCREATE or -1 from WM_CREATE rejects the window; after the first, WM_CREATE is
  // not sent at all.
  if (!platform::CallWindowProcedure(hwnd, WM_NCCREATE, 0, createParam) ||
      platform::CallWindowProcedure(hwnd, WM_CREATE, 0, createParam) == -1) {
    // The error is set after the destruction, because handlers that run in it could overwrite the
    // value.
    DestroyWindow(hwnd);
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!IsWindow(hwnd)) return nullptr;  // destroyed itself while being created
  platform::CallWindowProcedure(hwnd, WM_SIZE, SIZE_RESTORED,
                                MAKELPARAM(rect.right - rect.left, rect.bottom - rect.top));
  platform::CallWindowProcedure(hwnd, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
  if (style & WS_VISIBLE) platform::ShowWindowHere(hwnd, SW_SHOW);
  return hwnd;
}

// Marks the window and collects what it owns under the lock, then works without it, as each later
// step runs window procedures. Owned windows go first, then the window is hidden, and then the two
// rounds of destroy messages run.
BOOL DestroyWindow(HWND hwnd) {
  std::vector<HWND> owned;
  bool visible = false;
  {
    auto lock = WindowTable::GetInstance().Lock();
    auto& table = WindowTable::GetInstance();
    WindowObject* window = table.Find(hwnd);
    if (!window) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    // The destroy messages are direct calls, so they have to start on the thread that owns the
    // window.
    if (window->threadId != GetCurrentThreadId()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    if (window->destroying) return TRUE;  // already on its way (called from WM_DESTROY, say)
    window->destroying = true;
    visible = (window->style & WS_VISIBLE) != 0;
    for (auto& [other, candidate] : table.windows()) {
      // Owned windows of other threads are left out, since this thread could not destroy them. The
      // rest are only collected here: destroying them changes the table being walked.
      if (candidate->owner == hwnd && candidate->threadId == window->threadId) {
        owned.push_back(other);
      }
    }
  }
  for (HWND child : owned) DestroyWindow(child);
  if (visible) platform::ShowWindowHere(hwnd, SW_HIDE);
  SendDestroy(hwnd);
  SendNcDestroy(hwnd);
  return TRUE;
}

LRESULT CallWindowProcW(WNDPROC prevWndFunc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return prevWndFunc ? prevWndFunc(hwnd, msg, wParam, lParam) : 0;
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  // Of another process's window only the style is known here (it tells whether that
  // window shows); its other fields carry pointers that mean nothing in this process.
  if (index == GWL_STYLE && hwnd && !platform::IsLocalWindow(hwnd)) {
    // The style is cut to 32 bits and then sign-extended, the same form a local window gives: with
    // WS_POPUP set, the top bit, the result is negative.
    return static_cast<LONG>(static_cast<DWORD>(
        platform::StationClient::Ask(hwnd, platform::StationClient::Query::kStyle)));
  }
  LONG_PTR value = 0;
  // Stays true for an unknown window, so only a bad index sets ERROR_INVALID_INDEX here.
  bool known = true;
  platform::WithWindow(hwnd, [&](WindowObject& w) {
    switch (index) {
      case GWLP_USERDATA:
        value = w.userData;
        break;
      case GWLP_WNDPROC:
        value = reinterpret_cast<LONG_PTR>(w.proc);
        break;
      case GWL_STYLE:
        value = static_cast<LONG>(w.style);
        break;
      case GWL_EXSTYLE:
        value = static_cast<LONG>(w.exStyle);
        break;
      case GWLP_ID:
        value = w.id;
        break;
      case GWLP_HINSTANCE:
        value = reinterpret_cast<LONG_PTR>(w.instance);
        break;
      case GWLP_HWNDPARENT:
        // One index serves both links: the parent of a child, otherwise the owner, or 0 with
        // neither.
        value = reinterpret_cast<LONG_PTR>(w.parent ? w.parent : w.owner);
        break;
      default:
        known = false;
    }
  });
  if (!known) SetLastError(ERROR_INVALID_INDEX);
  return value;
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR newLong) {
  LONG_PTR previous = 0;
  bool known = true;
  platform::WithWindow(hwnd, [&](WindowObject& w) {
    switch (index) {
      case GWLP_USERDATA:
        previous = std::exchange(w.userData, newLong);
        break;
      case GWLP_WNDPROC:
        // The old procedure is returned so that a replacement can pass messages on to it through
        // CallWindowProcW.
        previous =
            reinterpret_cast<LONG_PTR>(std::exchange(w.proc, reinterpret_cast<WNDPROC>(newLong)));
        break;
      case GWL_STYLE:
        previous = static_cast<LONG>(std::exchange(w.style, static_cast<DWORD>(newLong)));
        // Runs after the exchange, so it works from the new style.
        platform::UpdatePaintRequestLocked(w);
        break;
      case GWL_EXSTYLE:
        previous = static_cast<LONG>(std::exchange(w.exStyle, static_cast<DWORD>(newLong)));
        break;
      case GWLP_ID:
        previous = std::exchange(w.id, newLong);
        break;
      // The instance and the parent can be read but not set, so their indexes end here too.
      default:
        known = false;
    }
  });
  if (!known) SetLastError(ERROR_INVALID_INDEX);
  return previous;
}

LONG GetWindowLongW(HWND hwnd, int index) {
  // Cuts the value to 32 bits, which suits styles; a 64-bit pointer needs GetWindowLongPtrW.
  return static_cast<LONG>(GetWindowLongPtrW(hwnd, index));
}

LONG SetWindowLongW(HWND hwnd, int index, LONG newLong) {
  return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, newLong));
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  bool topLevel = false;
  const std::wstring title = text ? text : L"";
  if (!platform::WithWindow(hwnd, [&](WindowObject& w) {
        w.title = title;
        // Noted inside the callback, so the backend can be told after it has returned. Children
        // and message-only windows are not reported.
        topLevel = !w.parent && !w.messageOnly;
      })) {
    return FALSE;
  }
  if (topLevel) platform::ActiveDisplayBackend().WindowRetitled(hwnd, title);
  return TRUE;
}

int GetWindowTextW(HWND hwnd, LPWSTR text, int maxCount) {
  if (!text || maxCount <= 0) return 0;
  std::wstring title;
  if (!platform::IsLocalWindow(hwnd)) {
    // The title of another process's window comes back through the last argument.
    platform::StationClient::Ask(hwnd, platform::StationClient::Query::kTitle, 0, {}, &title);
  } else {
    platform::WithWindow(hwnd, [&](WindowObject& w) { title = w.title; });
  }
  return platform::CopyToBuffer(title, text, maxCount);
}

BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE data) {
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // An existing property of that name is replaced. The data is only stored, and the result is
  // FALSE when the window is unknown.
  return platform::WithWindow(hwnd,
                              [&](WindowObject& w) { w.props[platform::PropKey(name)] = data; });
}

HANDLE GetPropW(HWND hwnd, LPCWSTR name) {
  if (!name) return nullptr;
  if (hwnd && !platform::IsLocalWindow(hwnd)) {
    // The key is made in this process, because the name pointer means nothing in the other one.
    const std::wstring key = platform::PropKey(name);
    return reinterpret_cast<HANDLE>(
        platform::StationClient::Ask(hwnd, platform::StationClient::Query::kGetProp, 0, key));
  }
  HANDLE value = nullptr;
  platform::WithWindow(hwnd, [&](WindowObject& w) {
    const auto it = w.props.find(platform::PropKey(name));
    // Without an entry the result stays null, so a property stored as null looks the same as a
    // missing one.
    if (it != w.props.end()) value = it->second;
  });
  return value;
}

HANDLE RemovePropW(HWND hwnd, LPCWSTR name) {
  if (!name) return nullptr;
  HANDLE value = nullptr;
  platform::WithWindow(hwnd, [&](WindowObject& w) {
    const auto it = w.props.find(platform::PropKey(name));
    if (it == w.props.end()) return;
    // The data is handed back and not freed; releasing it is up to the caller.
    value = it->second;
    w.props.erase(it);
  });
  return value;
}
