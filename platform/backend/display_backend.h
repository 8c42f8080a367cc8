// The one contract between the window layer and a display back end. The core keeps every
// window's state and pixels; a back end shows them, reports monitors, and feeds native
// events into the queues through the ordinary posting functions.
//
// Threads: the window notifications and Present are called on the window's thread; Monitors
// from any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display_capabilities.h"
#include "platform/surface.h"
#include "platform/win_types.h"

namespace platform {

struct MonitorDesc {
  RECT bounds{};
  RECT work{};
  int dpi = 96;
  bool primary = false;
};

// A notification-area icon as the window layer describes it.
struct TrayIconDesc {
  HWND owner = nullptr;
  UINT id = 0;
  UINT callbackMessage = 0;  // 0: mouse actions are not reported
  std::wstring tip;
  std::shared_ptr<const Surface> icon;  // null: the back end's own picture
};

// The icons of a top-level window; null: none of that size.
struct WindowIcons {
  std::shared_ptr<const Surface> big;
  std::shared_ptr<const Surface> small;
};

// A string item of a popup menu.
struct MenuItemDesc {
  UINT id = 0;  // the command posted as WM_COMMAND when chosen
  std::wstring text;
};

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;

  virtual void WindowCreated(HWND hwnd) = 0;
  virtual void WindowDestroyed(HWND hwnd) = 0;
  virtual void WindowShown(HWND hwnd, bool visible) = 0;
  // The window's rectangle in screen coordinates changed (or it was raised/activated).
  virtual void WindowMoved(HWND hwnd, const RECT& rect) = 0;
  virtual void WindowActivated(HWND hwnd) = 0;
  // The window was minimised (true) or restored from being minimised (false).
  virtual void WindowMinimised(HWND hwnd, bool minimised) = 0;
  // The title of a top-level window changed (any thread).
  virtual void WindowRetitled(HWND hwnd, const std::wstring& title) = 0;
  // The icons of a top-level window changed (WM_SETICON); with none the back end's own show.
  virtual void WindowIconsChanged(HWND hwnd, const WindowIcons& icons) = 0;
  // The shape of a window changed (SetWindowRgn): GetWindowRgn gives the new one, or fails for
  // the whole rectangle.
  virtual void WindowReshaped(HWND hwnd) = 0;
  // New pixels in `dirty` (client coordinates) of the window's surface.
  virtual void Present(HWND hwnd, const Surface& surface, const RECT& dirty) = 0;
  // A system cursor (an IDC_* id) for the window under the pointer.
  virtual void SetCursorShape(LPCWSTR cursorId) = 0;
  // The input method shows its composition of the top-level window hwnd at `client` (client
  // coordinates), where the caret is. Any thread.
  virtual void PlaceComposition(HWND hwnd, const POINT& client) = 0;

  // Starts an interactive move or size of a top-level window (hitTest = HTCAPTION or an
  // HT* border); false when the back end has no pointer to drag with.
  virtual bool BeginDrag(HWND hwnd, int hitTest) = 0;

  // Sleeps until wakeFd (an eventfd of a message queue) is readable or timeoutMs passes
  // (negative: no limit). Called on every thread that waits for its queue; a back end with
  // native events serves them here when the caller is its event thread.
  virtual void WaitForQueue(int wakeFd, long long timeoutMs) = 0;

  // The pointer's position on the screen; false when the back end has no pointer of its own
  // or cannot tell on this thread (the position the thread's input messages left then
  // counts). Any thread.
  virtual bool PointerPosition(POINT* screen) = 0;

  // At least one monitor, exactly one of them primary.
  virtual std::vector<MonitorDesc> Monitors() const = 0;

  // What this display offers now. Any thread.
  virtual DisplayCapabilities Capabilities() const = 0;

  // --- Desktop services, any thread. The dialogs block their caller until answered.
  // The ID* code of the button chosen in a message box of the MB_* type.
  virtual int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                             UINT type) = 0;
  // True with the folder chosen, false when cancelled. Called on a thread of its own.
  virtual bool ChooseFolder(HWND owner, const std::wstring& title, std::wstring* path) = 0;
  virtual bool SetClipboardText(const std::wstring& text) = 0;
  // False when the clipboard holds no text.
  virtual bool ClipboardText(std::wstring* text) = 0;
  // NIM_ADD, NIM_MODIFY or NIM_DELETE of the icon (owner, id); false when the icon already
  // exists (add), is unknown (modify, delete) or the back end has no notification area.
  virtual bool UpdateTrayIcon(DWORD message, const TrayIconDesc& icon) = 0;
  // Shows a popup menu at a screen point (the TPM_* alignment flags say which corner is there)
  // and returns; a chosen item's command is posted to owner as WM_COMMAND. A menu still open
  // closes first. False when no menu can be shown.
  virtual bool ShowPopupMenu(HWND owner, const std::vector<MenuItemDesc>& items,
                             const POINT& screen, UINT alignment) = 0;
};

// One row of the back-end table.
struct DisplayBackendEntry {
  const char* name;
  const char* description;
  // Null when the back end cannot run here (no display, say); it must not half-initialise.
  std::unique_ptr<DisplayBackend> (*create)();
};

// The back end of this process, chosen at first use: the one named by the environment
// variable LAUNCHER_DISPLAY_BACKEND, else the first row of the table whose create succeeds.
DisplayBackend& ActiveDisplayBackend();
// The name of the active back end's row.
const char* ActiveDisplayBackendName();

}  // namespace platform
