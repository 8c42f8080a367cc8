/*
 * Stands in for a real display by recording what the core tells it. Window calls update small
 * tables keyed by window handle, and tests read them back through the query methods; one mutex
 * covers both sides, so the two may run on different threads. Entries for a window last until
 * WindowDestroyed drops them. Message boxes, folder choice, clipboard, tray and menus are passed
 * to desktop_, which locks for itself, so those calls leave mutex_ alone.
 */
#include "platform/backend/headless/headless_backend.h"

#include <algorithm>

#include "platform/backend/fd_wait.h"

namespace platform {

namespace {
MonitorDesc DefaultMonitor() {
  MonitorDesc monitor;
  monitor.bounds = RECT{0, 0, 1920, 1080};
  // The work area ends 40 pixels above the bottom edge (1080 - 1040), so code that confuses the
  // two rectangles gives a different result here.
  monitor.work = RECT{0, 0, 1920, 1040};  // room for a panel, as a desktop has
  monitor.dpi = 96;
  monitor.primary = true;
  return monitor;
}
}  // namespace

HeadlessBackend::HeadlessBackend() : monitors_{DefaultMonitor()} {}

std::unique_ptr<DisplayBackend> HeadlessBackend::Create() {
  return std::unique_ptr<DisplayBackend>(new HeadlessBackend);
}

HeadlessBackend* HeadlessBackend::Active() {
  // The cast on a pointer yields null for another kind of back end, where a cast on the reference
  // would throw.
  return dynamic_cast<HeadlessBackend*>(&ActiveDisplayBackend());
}

void HeadlessBackend::SetMonitors(std::vector<MonitorDesc> monitors) {
  // The list is put in order on the caller's copy before the lock is taken, so Monitors never
  // returns an empty list or one without exactly one primary.
  if (monitors.empty()) monitors.push_back(DefaultMonitor());
  const auto primary = std::find_if(monitors.begin(), monitors.end(),
                                    [](const MonitorDesc& m) { return m.primary; });
  const size_t primaryIndex = primary == monitors.end() ? 0 : primary - monitors.begin();
  // Flags of false, true, true become false, true, false: the index found is 1, and later marks
  // are cleared. With no mark the index is 0.
  for (size_t i = 0; i < monitors.size(); ++i) monitors[i].primary = i == primaryIndex;
  std::lock_guard lock(mutex_);
  monitors_ = std::move(monitors);
}

int HeadlessBackend::PresentCount(HWND hwnd) const {
  std::lock_guard lock(mutex_);
  for (const auto& [window, count] : presents_) {
    if (window == hwnd) return count;
  }
  return 0;
}

LPCWSTR HeadlessBackend::cursor() const {
  std::lock_guard lock(mutex_);
  return cursor_;
}

bool HeadlessBackend::CompositionPlace(HWND hwnd, POINT* client) const {
  std::lock_guard lock(mutex_);
  const auto it = compositionPlaces_.find(hwnd);
  // The caller's point is left unwritten when no place is recorded.
  if (it == compositionPlaces_.end()) return false;
  *client = it->second;
  return true;
}

void HeadlessBackend::WindowCreated(HWND hwnd) {
  std::lock_guard lock(mutex_);
  // Present counts only windows entered here; a present for another handle changes nothing.
  presents_.emplace_back(hwnd, 0);
}

void HeadlessBackend::WindowDestroyed(HWND hwnd) {
  std::lock_guard lock(mutex_);
  // Dropping the entries matters if a handle value is used again: the new window starts with a
  // count of 0 and without the old icons or place.
  std::erase_if(presents_, [&](const auto& entry) { return entry.first == hwnd; });
  compositionPlaces_.erase(hwnd);
  icons_.erase(hwnd);
}

// A memory display has nothing to map, move or raise: the core's state is the display.
void HeadlessBackend::WindowShown(HWND, bool) {}
void HeadlessBackend::WindowMoved(HWND, const RECT&) {}
void HeadlessBackend::WindowActivated(HWND) {}

void HeadlessBackend::WindowMinimised(HWND, bool) {}
void HeadlessBackend::WindowRetitled(HWND, const std::wstring&) {}
void HeadlessBackend::WindowReshaped(HWND) {}  // the window keeps its shape itself

void HeadlessBackend::WindowIconsChanged(HWND hwnd, const WindowIcons& icons) {
  std::lock_guard lock(mutex_);
  icons_[hwnd] = icons;
}

WindowIcons HeadlessBackend::Icons(HWND hwnd) const {
  std::lock_guard lock(mutex_);
  const auto it = icons_.find(hwnd);
  // Looking up with find keeps the query from adding an entry for an unknown window.
  return it == icons_.end() ? WindowIcons{} : it->second;
}

void HeadlessBackend::Present(HWND hwnd, const Surface&, const RECT&) {
  std::lock_guard lock(mutex_);
  for (auto& [window, count] : presents_) {
    if (window == hwnd) ++count;
  }
}

void HeadlessBackend::SetCursorShape(LPCWSTR cursorId) {
  // Only the pointer is stored, so cursor() returns that same pointer and not a copy of any text
  // behind it.
  std::lock_guard lock(mutex_);
  cursor_ = cursorId;
}

void HeadlessBackend::PlaceComposition(HWND hwnd, const POINT& client) {
  std::lock_guard lock(mutex_);
  compositionPlaces_[hwnd] = client;
}

bool HeadlessBackend::BeginDrag(HWND, int) { return false; }

bool HeadlessBackend::PointerPosition(POINT*) { return false; }

void HeadlessBackend::WaitForQueue(int wakeFd, long long timeoutMs) {
  // Waits without holding mutex_, so other threads can still present, query or change the monitors
  // meanwhile.
  WaitForReadable(wakeFd, timeoutMs);
}

std::vector<MonitorDesc> HeadlessBackend::Monitors() const {
  std::lock_guard lock(mutex_);
  return monitors_;
}

void HeadlessBackend::SetTrayHost(TrayHost host) {
  std::lock_guard lock(mutex_);
  trayHost_ = host;
}

DisplayCapabilities HeadlessBackend::Capabilities() const {
  std::lock_guard lock(mutex_);
  return DisplayCapabilities{trayHost_};
}

int HeadlessBackend::ShowMessageBox(HWND owner, const std::wstring& text,
                                    const std::wstring& caption, UINT type) {
  return desktop_.ShowMessageBox(owner, text, caption, type);
}

bool HeadlessBackend::ChooseFolder(HWND, const std::wstring& title, std::wstring* path) {
  return desktop_.ChooseFolder(title, path);
}

bool HeadlessBackend::SetClipboardText(const std::wstring& text) {
  desktop_.SetClipboardText(text);
  return true;
}

bool HeadlessBackend::ClipboardText(std::wstring* text) { return desktop_.ClipboardText(text); }

bool HeadlessBackend::UpdateTrayIcon(DWORD message, const TrayIconDesc& icon) {
  return desktop_.UpdateTrayIcon(message, icon);
}

bool HeadlessBackend::ShowPopupMenu(HWND owner, const std::vector<MenuItemDesc>& items,
                                    const POINT& screen, UINT alignment) {
  desktop_.ShowPopupMenu(owner, items, screen, alignment);
  // True means the menu was recorded, not that an item was chosen; the choice comes later as a
  // message posted by ChooseMenuItem.
  return true;
}

}  // namespace platform
