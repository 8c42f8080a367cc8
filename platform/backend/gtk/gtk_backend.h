// The GTK 3 display back end: one native top-level per top-level window, presenting its
// pixels, with GDK's input turned into window messages and GDK's monitors as the monitors.
//
// Threads: GTK is served by one event thread, the thread that created the first top-level
// window (the UI thread); its queue wait also runs GTK's main context. Notifications from
// other threads are handed to the event thread as idle jobs.
#pragma once

#include <gdk/gdk.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/backend/display_backend.h"
#include "platform/backend/gtk/gtk_desktop.h"
#include "platform/backend/gtk/gtk_event_thread.h"
#include "platform/backend/gtk/gtk_input_translator.h"
#include "platform/backend/gtk/gtk_tray_probe.h"
#include "platform/backend/gtk/gtk_window_manager_probe.h"

namespace platform {

class GtkTopLevel;

class GtkBackend : public DisplayBackend {
 public:
  // Null when no display can be opened.
  static std::unique_ptr<DisplayBackend> Create();
  ~GtkBackend() override;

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
  explicit GtkBackend(GdkDisplay* display);

  // Event thread: the native window of hwnd, or null.
  GtkTopLevel* Find(HWND hwnd) const;
  void RefreshMonitors();  // event thread
  static void OnMonitorsChanged(GdkDisplay* display, GdkMonitor* monitor, gpointer self);

  GdkDisplay* const display_;
  GtkEventThread events_;
  GtkInputTranslator input_;
  std::map<HWND, std::unique_ptr<GtkTopLevel>> windows_;  // event thread only
  mutable std::mutex monitorsMutex_;                      // guards monitors_
  std::vector<MonitorDesc> monitors_;
  const GtkTrayProbe trayProbe_;
  const GtkWindowManagerProbe windowManagerProbe_;
  GtkDesktop desktop_;  // declared last: it borrows events_ and the window map
};

}  // namespace platform
