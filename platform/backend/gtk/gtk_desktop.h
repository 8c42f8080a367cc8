// Message boxes, the folder chooser, the clipboard and tray icons from GTK. Any thread: the
// work runs on the event thread and the caller waits for its answer there or, on another
// thread, without the event thread running a nested loop for it.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/display_backend.h"

namespace platform {

class GtkEventThread;
class GtkStatusNotifierIcon;
class GtkTrayIconFile;
class GtkTrayProbe;

class GtkDesktop {
 public:
  // The native window of a window, or null (called on the event thread).
  using NativeWindowOf = std::function<GtkWindow*(HWND)>;
  // `events` and `trayProbe` are borrowed and outlive this.
  GtkDesktop(GtkEventThread* events, const GtkTrayProbe* trayProbe, NativeWindowOf nativeWindowOf);
  ~GtkDesktop();
  GtkDesktop(const GtkDesktop&) = delete;
  GtkDesktop& operator=(const GtkDesktop&) = delete;

  int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);
  bool ChooseFolder(HWND owner, const std::wstring& title, std::wstring* path);
  bool SetClipboardText(const std::wstring& text);
  bool ClipboardText(std::wstring* text);
  // Where the icon shows: as a StatusNotifierItem where the session bus has a watcher, else as
  // GTK's XEmbed status icon (which appears once a notification area does).
  bool UpdateTrayIcon(DWORD message, const TrayIconDesc& icon);
  // A menu an owner shows for its StatusNotifierItem icon, while that icon has none yet,
  // becomes the icon's menu instead of popping up.
  void ShowPopupMenu(HWND owner, const std::vector<MenuItemDesc>& items, const POINT& screen,
                     UINT alignment);

 private:
  struct TrayEntry {
    GtkDesktop* desktop;
    TrayIconDesc desc;
    GObject* statusIcon = nullptr;  // owned reference; null for a StatusNotifierItem
    std::unique_ptr<GtkStatusNotifierIcon> notifier;
    std::unique_ptr<GtkTrayIconFile> iconFile;  // the StatusNotifierItem's picture, if any
  };
  TrayEntry* MakeTrayEntry(const TrayIconDesc& icon);  // event thread
  // Shows the entry's picture: its icon's pixels, else the default icon.
  void ShowTrayPicture(TrayEntry* entry);         // event thread
  static void DeleteTrayEntry(TrayEntry* entry);  // event thread
  // The StatusNotifierItem icon of owner that still waits for its menu, or null.
  TrayEntry* NotifierAwaitingMenu(HWND owner) const;  // event thread
  static gboolean OnTrayButton(GObject* statusIcon, GdkEventButton* event, gpointer entry);
  void CloseMenu();  // event thread

  GtkEventThread* const events_;
  const GtkTrayProbe* const trayProbe_;
  const NativeWindowOf nativeWindowOf_;
  std::map<std::pair<HWND, UINT>, TrayEntry*> trayIcons_;  // event thread only; owned
  GtkWidget* menu_ = nullptr;  // event thread only: the menu shown last (owned reference)
  // Event thread only: the last press on a tray icon, which a menu shown for it pops up from.
  GdkEvent* trayPress_ = nullptr;
  // Event thread only: numbers the picture files, so that a host never shows a stale one.
  unsigned pictureSerial_ = 0;
};

}  // namespace platform
