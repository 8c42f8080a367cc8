// The icons of a window, as WM_SETICON and WM_GETICON keep and read them.
#include "platform/backend/display_backend.h"
#include "platform/user/icon_table.h"
#include "platform/user/window_internal.h"

namespace platform {

namespace {

// Points into the window object, so the result may be used only while the table lock is held.
HICON* Slot(WindowObject& window, WPARAM kind) {
  switch (kind) {
    case ICON_BIG:
      return &window.bigIcon;
    case ICON_SMALL:
      return &window.smallIcon;
    default:
      return nullptr;
  }
}

}  // namespace

HICON ReplaceWindowIcon(HWND hwnd, WPARAM kind, HICON icon) {
  HICON previous = nullptr;
  HICON big = nullptr;
  HICON small = nullptr;
  bool shown = false;
  if (!WithWindow(hwnd, [&](WindowObject& w) {
        HICON* slot = Slot(w, kind);
        // Leaves only the lambda: WithWindow still succeeds, but shown stays false, so the display
        // is not told and the answer is null.
        if (!slot) return;
        previous = *slot;
        *slot = icon;
        // Both icons are read after the store, because the display takes them as a pair even when
        // one changed.
        big = w.bigIcon;
        small = w.smallIcon;
        shown = !w.parent && !w.messageOnly;
      })) {
    return nullptr;
  }
  // The pixel lookup and the display call run after the table lock is released.
  if (shown) {
    const IconTable& icons = IconTable::GetInstance();
    ActiveDisplayBackend().WindowIconsChanged(hwnd,
                                              WindowIcons{icons.Pixels(big), icons.Pixels(small)});
  }
  return previous;
}

HICON WindowIcon(HWND hwnd, WPARAM kind) {
  HICON icon = nullptr;
  WithWindow(hwnd, [&](WindowObject& w) {
    if (HICON* slot = Slot(w, kind)) icon = *slot;
  });
  return icon;
}

}  // namespace platform
