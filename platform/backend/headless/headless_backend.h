// The headless display back end: windows exist only as the core's memory surfaces; the
// monitors are a fixed, configurable list (one 1920x1080 monitor at 96 DPI by default).
// Tests drive input by posting ordinary mouse and keyboard messages.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/backend/display_backend.h"
#include "platform/backend/headless/headless_desktop.h"

namespace platform {

class HeadlessBackend : public DisplayBackend {
 public:
  static std::unique_ptr<DisplayBackend> Create();
  // The active back end when it is the headless one, else null.
  static HeadlessBackend* Active();

  // Replaces the monitor list (the first primary one is primary; none marked = the first).
  void SetMonitors(std::vector<MonitorDesc> monitors);
  // How often a window presented new pixels; lets tests see that painting reached the back end.
  int PresentCount(HWND hwnd) const;
  // What Capabilities reports as the notification area; an XEmbed one unless a test says
  // otherwise.
  void SetTrayHost(TrayHost host);
  // The cursor id last set.
  LPCWSTR cursor() const;
  // Where the composition of a window was last placed; false when it never was.
  bool CompositionPlace(HWND hwnd, POINT* client) const;
  // The icons the window shows (none for a window that was given none).
  WindowIcons Icons(HWND hwnd) const;
  // The scriptable message boxes, folder browser, clipboard and tray.
  HeadlessDesktop& desktop() { return desktop_; }

  void WindowCreated(HWND hwnd) override;
  void WindowDestroyed(HWND hwnd) override;
  void WindowShown(HWND hwnd, bool visible) override;
  void WindowMoved(HWND hwnd, const RECT& rect) override;
  void WindowActivated(HWND hwnd) override;
  void WindowMinimised(HWND hwnd, bool minimised) override;
  void WindowRetitled(HWND hwnd, const std::wstring& title) override;
  void WindowIconsChanged(HWND hwnd, const WindowIcons& icons) override;
  void WindowReshaped(HWND hwnd) override;
  void Present(HWND hwnd, const Surface& surface, const RECT& dirty) override;
  void SetCursorShape(LPCWSTR cursorId) override;
  void PlaceComposition(HWND hwnd, const POINT& client) override;
  bool BeginDrag(HWND hwnd, int hitTest) override;
  void WaitForQueue(int wakeFd, long long timeoutMs) override;
  bool PointerPosition(POINT* screen) override;
  std::vector<MonitorDesc> Monitors() const override;
  DisplayCapabilities Capabilities() const override;
  int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                     UINT type) override;
  bool ChooseFolder(HWND owner, const std::wstring& title, std::wstring* path) override;
  bool SetClipboardText(const std::wstring& text) override;
  bool ClipboardText(std::wstring* text) override;
  bool UpdateTrayIcon(DWORD message, const TrayIconDesc& icon) override;
  bool ShowPopupMenu(HWND owner, const std::vector<MenuItemDesc>& items, const POINT& screen,
                     UINT alignment) override;

 private:
  HeadlessBackend();

  mutable std::mutex mutex_;  // guards every member below
  std::vector<MonitorDesc> monitors_;
  std::vector<std::pair<HWND, int>> presents_;
  LPCWSTR cursor_ = nullptr;
  TrayHost trayHost_ = TrayHost::kXEmbed;
  std::map<HWND, POINT> compositionPlaces_;
  std::map<HWND, WindowIcons> icons_;
  HeadlessDesktop desktop_;  // guarded by its own lock
};

}  // namespace platform
