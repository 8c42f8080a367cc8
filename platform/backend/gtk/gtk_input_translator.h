// GDK events of the native windows turned into the window messages a window procedure
// expects: client coordinates, MK_* and VK_* codes, hit-tests through WM_NCHITTEST and
// non-client messages for answers other than HTCLIENT. Input is posted to the window's
// queue; hit-tests and WM_SETCURSOR are sent, as Windows does.
#pragma once

#include <gdk/gdk.h>

#include <mutex>
#include <set>

#include "platform/win_types.h"

namespace platform {

class GtkInputMethod;

class GtkInputTranslator {
 public:
  // --- Event thread.
  void Button(HWND hwnd, const GdkEventButton& event);
  void Motion(HWND hwnd, const GdkEventMotion& event);
  void Scroll(HWND hwnd, const GdkEventScroll& event);
  // The window's input method sees the key first; what it takes posts VK_PROCESSKEY while it
  // composes, and its committed text replaces the key's own character.
  void Key(HWND hwnd, GdkEventKey& event, GtkInputMethod& inputMethod);
  void FocusIn(HWND hwnd);
  void Configure(HWND hwnd, const RECT& screenRect);
  void CloseRequested(HWND hwnd);
  // The desktop minimised or restored the window (its task bar entry, a key of the window
  // manager, or the echo of the window layer's own request).
  void MinimisedByDesktop(HWND hwnd, bool minimised);
  void Forget(HWND hwnd);
  // The window the pointer is over, or null.
  HWND pointerWindow() const { return pointerWindow_; }

  // The left-button press that is still held in hwnd, for starting a drag. Any thread.
  struct Press {
    int button = 0;
    int rootX = 0;
    int rootY = 0;
    guint32 time = 0;
  };
  bool HeldPress(HWND hwnd, Press* press) const;

 private:
  int HitTest(HWND hwnd, int rootX, int rootY) const;

  HWND pointerWindow_ = nullptr;   // event thread only
  std::set<guint16> keysDown_;     // event thread only: hardware keycodes held
  unsigned clientButtons_ = 0;     // event thread only: buttons pressed in a client area
  mutable std::mutex pressMutex_;  // guards pressWindow_ and press_
  HWND pressWindow_ = nullptr;
  Press press_;
};

}  // namespace platform
