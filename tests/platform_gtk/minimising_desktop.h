// The part of a window manager that minimises windows, on the virtual X server: it announces
// itself on the root window as managers do, takes a window's request to be iconified by
// unmapping it, and maps it again when the user restores it (a click on its task bar entry).
#pragma once

#include "tests/platform_gtk/x_display_fixture.h"

namespace platform_test {

class MinimisingDesktop {
 public:
  explicit MinimisingDesktop(Display* x) : x_(x) {}
  ~MinimisingDesktop();
  MinimisingDesktop(const MinimisingDesktop&) = delete;
  MinimisingDesktop& operator=(const MinimisingDesktop&) = delete;

  void Start();
  // Unmaps the windows that asked to be iconified since the last call; the last one is kept.
  void ServeIconifyRequests();
  Window iconified() const { return iconified_; }
  // Shows the iconified window again.
  void Restore();

 private:
  Display* const x_;
  Window own_ = 0;
  Window iconified_ = 0;
};

}  // namespace platform_test
