// The desktop, window relations and the search over the user's top-level windows.
#include <algorithm>

#include "platform/kernel/atom_name.h"
#include "platform/station/station_client.h"
#include "platform/station/window_station.h"
#include "platform/user/station_link.h"
#include "platform/user/window_dispatch.h"
#include "platform/user/window_internal.h"
#include "platform/win_error.h"

using platform::StationClient;
using platform::WindowObject;
using platform::WindowTable;

namespace {

// The desktop's handle: process part 0, so it never names a real window.
const HWND kDesktop = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x10010));

// The list runs from topmost to bottommost. First and last need no hwnd, which lets the desktop
// pass null; next and previous answer null at the ends or when hwnd is not listed. A cmd other
// than the three tested counts as GW_HWNDPREV, so callers filter the others out.
HWND Neighbour(const std::vector<HWND>& order, HWND hwnd, UINT cmd) {
  if (order.empty()) return nullptr;
  if (cmd == GW_HWNDFIRST) return order.front();
  if (cmd == GW_HWNDLAST) return order.back();
  const auto it = std::find(order.begin(), order.end(), hwnd);
  if (it == order.end()) return nullptr;
  if (cmd == GW_HWNDNEXT) return it + 1 == order.end() ? nullptr : *(it + 1);
  return it == order.begin() ? nullptr : *(it - 1);
}

std::vector<HWND> TopLevelOrder() {
  std::vector<HWND> order;
  for (const auto& window : platform::WindowStation::TopLevelWindows())
    order.push_back(window.hwnd);
  return order;
}

bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return platform::UpperCase(a) == platform::UpperCase(b);
}

std::wstring ClassNameOf(HWND hwnd) {
  // Zeroed, so a call that stores nothing leaves an empty string.
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return name;
}

std::wstring TitleOf(HWND hwnd) {
  wchar_t title[512] = {};
  GetWindowTextW(hwnd, title, 512);
  return title;
}

}  // namespace

HWND GetDesktopWindow() { return kDesktop; }

HWND GetWindow(HWND hwnd, UINT cmd) {
  // Must precede the local check: the desktop's process part is 0, so it would otherwise be taken
  // for another process's window.
  if (hwnd == kDesktop)
    return cmd == GW_CHILD ? Neighbour(TopLevelOrder(), nullptr, GW_HWNDFIRST) : nullptr;
  if (!platform::IsLocalWindow(hwnd)) {
    // Another process's window is top-level: only its place in the z-order is known here.
    if (cmd > GW_HWNDPREV) return nullptr;
    return Neighbour(TopLevelOrder(), hwnd, cmd);
  }
  HWND parent = nullptr;
  HWND owner = nullptr;
  bool messageOnly = false;
  std::vector<HWND> children;
  std::vector<HWND> siblings;
  // All relations are copied under one lock, so they describe the same moment; the switch then
  // works on the copies.
  if (!platform::WithWindow(hwnd, [&](WindowObject& w) {
        parent = w.parent;
        owner = w.owner;
        messageOnly = w.messageOnly;
        children = w.children;
        if (const WindowObject* p = WindowTable::GetInstance().Find(w.parent))
          siblings = p->children;
      })) {
    return nullptr;
  }
  switch (cmd) {
    case GW_OWNER:
      return owner;
    case GW_CHILD:
      return children.empty() ? nullptr : children.front();
    case GW_ENABLEDPOPUP:
      return nullptr;
    default:
      // A message-only window has no place in the top-level order.
      if (messageOnly) return nullptr;
      return Neighbour(parent ? siblings : TopLevelOrder(), hwnd, cmd);
  }
}

HWND GetParent(HWND hwnd) {
  HWND result = nullptr;
  platform::WithWindow(hwnd, [&](WindowObject& w) {
    // As on Windows: the parent of a child, the owner of a popup.
    result = w.parent ? w.parent : ((w.style & WS_POPUP) ? w.owner : nullptr);
  });
  return result;
}

// GA_PARENT takes a single step and answers the desktop for a window without a parent. Other flags
// climb to the top of the parent chain, and GA_ROOTOWNER goes on through the owners.
HWND GetAncestor(HWND hwnd, UINT flags) {
  if (hwnd == kDesktop) return nullptr;
  // Held for the whole climb, because it follows raw pointers into the table.
  auto lock = WindowTable::GetInstance().Lock();
  auto& table = WindowTable::GetInstance();
  WindowObject* window = table.Find(hwnd);
  if (!window) return nullptr;
  if (flags == GA_PARENT) return window->parent ? window->parent : kDesktop;
  while (window->parent) window = table.Find(window->parent);
  if (flags == GA_ROOTOWNER) {
    while (WindowObject* owner = table.Find(window->owner)) window = owner;
  }
  return window->hwnd;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  for (HWND h = GetParent(hwnd); h; h = GetParent(h)) {
    if (h == parent) return TRUE;
    // GetParent answers the owner for a popup, so the climb ends at the first ancestor that is not
    // a child rather than passing on to its owner.
    if (!(GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD)) break;
  }
  return FALSE;
}

// The order is collected before the first callback, so windows created by a callback are not
// visited and one destroyed meanwhile may still be passed. A callback answering FALSE ends the
// loop, and that becomes the result.
BOOL EnumWindows(WNDENUMPROC enumFunc, LPARAM lParam) {
  if (!enumFunc) return FALSE;
  for (HWND hwnd : TopLevelOrder()) {
    if (!enumFunc(hwnd, lParam)) return FALSE;
  }
  return TRUE;
}

// A null name matches everything, so two nulls answer the first window in the order. With several
// matches the first one wins.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  for (HWND hwnd : TopLevelOrder()) {
    if (className && !SameTextIgnoringCase(ClassNameOf(hwnd), className)) continue;
    if (windowName && !SameTextIgnoringCase(TitleOf(hwnd), windowName)) continue;
    return hwnd;
  }
  // Marks a search that found nothing as distinct from a failed call.
  SetLastError(ERROR_SUCCESS);
  return nullptr;
}

BOOL IsWindow(HWND hwnd) {
  if (!hwnd) return FALSE;
  if (hwnd == kDesktop) return TRUE;
  if (!platform::IsLocalWindow(hwnd)) {
    // Only the owning process knows its windows, so the question goes through the station.
    return StationClient::Ask(hwnd, StationClient::Query::kIsWindow) ? TRUE : FALSE;
  }
  auto lock = WindowTable::GetInstance().Lock();
  return WindowTable::GetInstance().Find(hwnd) ? TRUE : FALSE;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  DWORD threadId = 0;
  if (hwnd && !platform::IsLocalWindow(hwnd) && hwnd != kDesktop) {
    threadId = static_cast<DWORD>(StationClient::Ask(hwnd, StationClient::Query::kThreadId));
  } else {
    // The desktop also comes here; it is not in the table, so its thread and process are answered
    // as 0.
    platform::WithWindow(hwnd, [&](WindowObject& w) { threadId = w.threadId; });
  }
  // The process id is taken from the handle itself, but only once a thread was found, so a stale
  // handle does not report a process.
  if (processId) *processId = threadId ? platform::ProcessOfWindow(hwnd) : 0;
  return threadId;
}

namespace {

// The first visible window of the list starting at `first` whose rectangle holds the point.
HWND VisibleAt(HWND first, POINT point) {
  // Siblings come topmost first, so the first hit is the one seen at that point. PtInRect leaves
  // out the right and bottom edges, so adjoining windows never both claim a point.
  for (HWND hwnd = first; hwnd != nullptr; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
    RECT rect{};
    if (IsWindowVisible(hwnd) && GetWindowRect(hwnd, &rect) && PtInRect(&rect, point)) return hwnd;
  }
  return nullptr;
}

}  // namespace

// Starts among the top-level windows and goes down one level per round until no visible child
// holds the point. A child is considered only if its parent holds the point too.
HWND WindowFromPoint(POINT point) {
  HWND found = VisibleAt(GetWindow(GetDesktopWindow(), GW_CHILD), point);
  if (found == nullptr) return nullptr;
  while (HWND child = VisibleAt(GetWindow(found, GW_CHILD), point)) found = child;
  return found;
}
