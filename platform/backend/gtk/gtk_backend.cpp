/*
 * Turns the window layer's notifications into jobs for the GTK event thread, where each job looks
 * up the native window by its handle. WindowCreated settles which thread that is and fills the
 * map; the later notifications copy what they need into a job, and a job that finds no window
 * leaves things as they are. The monitor list is instead cached under a mutex, so that other
 * threads can read it without waiting for a job. Dialogs, clipboard, tray icons and menus are
 * passed on to desktop_.
 */
#include "platform/backend/gtk/gtk_backend.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <cwchar>

#include "platform/backend/fd_wait.h"
#include "platform/backend/gtk/gtk_cursor_names.h"
#include "platform/backend/gtk/gtk_main_context_wait.h"
#include "platform/backend/gtk/gtk_monitor_list.h"
#include "platform/backend/gtk/gtk_top_level.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_region.h"
#include "platform/gdi/handle_table.h"
#include "platform/win_commctrl.h"
#include "platform/win_window.h"

namespace platform {

namespace {

// A child window never enters the map, so later notifications for its handle find null and have no
// effect.
bool IsNativeTopLevel(HWND hwnd) { return (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) == 0; }

// A copy of the window's shape (window coordinates); null for the whole rectangle.
std::shared_ptr<cairo_region_t> ReadShape(HWND hwnd) {
  std::shared_ptr<cairo_region_t> shape;
  // GetWindowRgn fills a region that already exists, so an empty one is made for it. It is deleted
  // on both outcomes, since the result holds a separate cairo copy.
  const HRGN copy = CreateRectRgn(0, 0, 0, 0);
  const auto* region = gdi::HandleTable::GetInstance().FindAs<gdi::GdiRegion>(copy, OBJ_REGION);
  if (region && GetWindowRgn(hwnd, copy) != ERROR) {
    shape.reset(cairo_region_copy(region->region()), cairo_region_destroy);
  }
  DeleteObject(copy);
  return shape;
}

}  // namespace

std::unique_ptr<DisplayBackend> GtkBackend::Create() {
  // Probe first: gtk_init_check opens the display or fails without side effects worth undoing.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // An empty variable counts as unset. With neither display named, GTK is not touched at all.
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return nullptr;
  // Unlike gtk_init, this returns false on failure instead of ending the process, so the caller
  // can go on to another back end.
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return nullptr;
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<DisplayBackend>(new GtkBackend(display));
}

// desktop_ receives pointers to events_ and trayProbe_, which are declared before it and so are
// already constructed. Its lookup goes through Find and must run on the event thread.
GtkBackend::GtkBackend(GdkDisplay* display)
    : display_(display),
      trayProbe_(display),
      windowManagerProbe_(display),
      desktop_(&events_, &trayProbe_, [this](HWND hwnd) {
        GtkTopLevel* window = Find(hwnd);
        return window ? window->native() : nullptr;
      }) {
  g_signal_connect(display_, "monitor-added", G_CALLBACK(OnMonitorsChanged), this);
  g_signal_connect(display_, "monitor-removed", G_CALLBACK(OnMonitorsChanged), this);
  // The signals report only later changes, so the list is filled once here.
  RefreshMonitors();
}

// The handlers hold a plain pointer to this object and would be called with it after its end if
// they stayed connected.
GtkBackend::~GtkBackend() { g_signal_handlers_disconnect_by_data(display_, this); }

GtkTopLevel* GtkBackend::Find(HWND hwnd) const {
  const auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second.get();
}

void GtkBackend::RefreshMonitors() {
  // The display is queried before the lock is taken, so readers wait only for the move.
  auto monitors = ReadMonitors(display_);
  std::lock_guard lock(monitorsMutex_);
  monitors_ = std::move(monitors);
}

void GtkBackend::OnMonitorsChanged(GdkDisplay*, GdkMonitor*, gpointer self) {
  static_cast<GtkBackend*>(self)->RefreshMonitors();
}

void GtkBackend::WindowCreated(HWND hwnd) {
  if (!IsNativeTopLevel(hwnd)) return;
  // This has to come before Run, which needs an event thread to hand the job to.
  events_.Adopt();
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  wchar_t title[512] = {};
  GetWindowTextW(hwnd, title, 512);
  const HWND owner = GetWindow(hwnd, GW_OWNER);
  wchar_t className[64] = {};
  const bool tooltip =
      GetClassNameW(hwnd, className, 64) > 0 && std::wcscmp(className, TOOLTIPS_CLASSW) == 0;
  // Everything about the window is read above, on the calling thread, and captured by value,
  // because the local buffers may be gone when the job runs.
  events_.Run([this, hwnd, rect, owner, tooltip, text = std::wstring(title)] {
    auto window = std::make_unique<GtkTopLevel>(hwnd, &input_);
    if (tooltip) window->MakeTooltip();
    window->Place(rect);
    window->SetTitle(text);
    // Find gives null for an owner that has no native window. The new window enters the map last,
    // once it is set up.
    if (owner) window->SetOwner(Find(owner));
    windows_[hwnd] = std::move(window);
  });
}

void GtkBackend::WindowDestroyed(HWND hwnd) {
  events_.Run([this, hwnd] {
    // The input translator drops the handle first, so it does not refer to a window that is
    // already destroyed.
    input_.Forget(hwnd);
    windows_.erase(hwnd);
  });
}

void GtkBackend::WindowShown(HWND hwnd, bool visible) {
  events_.Run([this, hwnd, visible] {
    // The lookup happens inside the job, not before it: the window may be destroyed while the job
    // waits, and a pointer taken earlier would dangle. The notifications below follow the same
    // pattern.
    if (GtkTopLevel* window = Find(hwnd)) window->Show(visible);
  });
}

void GtkBackend::WindowMoved(HWND hwnd, const RECT& rect) {
  events_.Run([this, hwnd, rect] {
    if (GtkTopLevel* window = Find(hwnd)) window->Place(rect);
  });
}

void GtkBackend::WindowActivated(HWND hwnd) {
  events_.Run([this, hwnd] {
    if (GtkTopLevel* window = Find(hwnd)) window->Activate();
  });
}

void GtkBackend::WindowMinimised(HWND hwnd, bool minimised) {
  events_.Run([this, hwnd, minimised] {
    if (GtkTopLevel* window = Find(hwnd)) window->Minimise(minimised);
  });
}

void GtkBackend::WindowRetitled(HWND hwnd, const std::wstring& title) {
  events_.Run([this, hwnd, title] {
    if (GtkTopLevel* window = Find(hwnd)) window->SetTitle(title);
  });
}

void GtkBackend::WindowIconsChanged(HWND hwnd, const WindowIcons& icons) {
  events_.Run([this, hwnd, icons] {
    if (GtkTopLevel* window = Find(hwnd)) window->SetIcons(icons);
  });
}

void GtkBackend::WindowReshaped(HWND hwnd) {
  // The shape is read now and travels with the job, so a later change of the region cannot alter
  // it.
  events_.Run([this, hwnd, shape = ReadShape(hwnd)] {
    if (GtkTopLevel* window = Find(hwnd)) window->SetShape(shape.get());
  });
}

void GtkBackend::Present(HWND hwnd, const Surface& surface, const RECT& dirty) {
  // On the event thread the pixels are taken straight from the caller's surface before the call
  // returns, without the copy made below.
  if (events_.IsCurrent()) {
    if (GtkTopLevel* window = Find(hwnd)) {
      window->StorePixels(surface.data(), surface.stride(), surface.width(), surface.height(),
                          dirty);
    }
    return;
  }
  // Another thread's surface changes under its own painting: hand over a copy of all of it
  // (a new size needs every pixel anyway).
  auto copy = std::make_shared<Surface>(surface);
  // The shared pointer keeps the pixels alive until the job has run, and copying the job does not
  // duplicate them.
  events_.Run([this, hwnd, copy, dirty] {
    if (GtkTopLevel* window = Find(hwnd)) {
      window->StorePixels(copy->data(), copy->stride(), copy->width(), copy->height(), dirty);
    }
  });
}

void GtkBackend::SetCursorShape(LPCWSTR cursorId) {
  // The job keeps only this pointer, so the name must outlive the call.
  const char* name = CursorNameFor(cursorId);
  events_.Run([this, name] {
    GtkTopLevel* window = Find(input_.pointerWindow());
    if (!window || !window->gdkWindow()) return;
    // A name unknown to the cursor theme gives null. GDK accepts that and shows the parent
    // window's cursor, so only the unref needs the check.
    GdkCursor* cursor = gdk_cursor_new_from_name(display_, name);
    gdk_window_set_cursor(window->gdkWindow(), cursor);
    if (cursor) g_object_unref(cursor);
  });
}

void GtkBackend::PlaceComposition(HWND hwnd, const POINT& client) {
  events_.Run([this, hwnd, client] {
    if (GtkTopLevel* window = Find(hwnd)) window->inputMethod().PlaceAt(client);
  });
}

bool GtkBackend::BeginDrag(HWND hwnd, int hitTest) {
  GtkInputTranslator::Press press;
  // The window manager takes over the drag from a button press, so without a held one there is
  // nothing to start. The press is copied before the job is queued, and a release in between does
  // not change its values.
  if (!input_.HeldPress(hwnd, &press)) return false;
  events_.Run([this, hwnd, hitTest, press] {
    if (GtkTopLevel* window = Find(hwnd)) {
      window->BeginDrag(hitTest, press.button, press.rootX, press.rootY, press.time);
    }
  });
  // True means that the drag was requested; the window may still be gone when the job runs.
  return true;
}

void GtkBackend::WaitForQueue(int wakeFd, long long timeoutMs) {
  // A plain poll on the event thread would leave native events and the jobs queued by other
  // threads unserved while it sleeps.
  if (events_.IsCurrent()) {
    WaitServingMainContext(wakeFd, timeoutMs);
  } else {
    WaitForReadable(wakeFd, timeoutMs);
  }
}

bool GtkBackend::PointerPosition(POINT* screen) {
  // Other threads keep their own messages' position rather than wait for the event thread.
  if (!events_.IsCurrent()) return false;
  // GDK may be called here because the check above keeps other threads out. On a false return
  // *screen is untouched.
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display_));
  if (!pointer) return false;
  gint x = 0;
  gint y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  *screen = POINT{x, y};
  return true;
}

std::vector<MonitorDesc> GtkBackend::Monitors() const {
  std::lock_guard lock(monitorsMutex_);
  // The copy is made before the lock is released, so the caller can use it freely while the
  // monitors change.
  return monitors_;
}

DisplayCapabilities GtkBackend::Capabilities() const {
  // Both probes are asked on each call; this class stores neither answer.
  return DisplayCapabilities{trayProbe_.Detect(), windowManagerProbe_.Running()};
}

int GtkBackend::ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                               UINT type) {
  return desktop_.ShowMessageBox(owner, text, caption, type);
}

bool GtkBackend::ChooseFolder(HWND owner, const std::wstring& title, std::wstring* path) {
  return desktop_.ChooseFolder(owner, title, path);
}

bool GtkBackend::SetClipboardText(const std::wstring& text) {
  return desktop_.SetClipboardText(text);
}

bool GtkBackend::ClipboardText(std::wstring* text) { return desktop_.ClipboardText(text); }

bool GtkBackend::UpdateTrayIcon(DWORD message, const TrayIconDesc& icon) {
  return desktop_.UpdateTrayIcon(message, icon);
}

bool GtkBackend::ShowPopupMenu(HWND owner, const std::vector<MenuItemDesc>& items,
                               const POINT& screen, UINT alignment) {
  desktop_.ShowPopupMenu(owner, items, screen, alignment);
  // The result says only that the request was handed on, not that an item was chosen.
  return true;
}

}  // namespace platform
