// Window shapes.
#include "platform/backend/display_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/user/window_internal.h"

using platform::WindowObject;

namespace {

void DeleteRegion(HRGN region) { DeleteObject(region); }

}  // namespace

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  // The previous shape is deleted here, outside the window table's lock.
  std::shared_ptr<HRGN__> previous;
  const bool found = platform::WithWindow(hwnd, [&](WindowObject& w) {
    previous = std::move(w.region);
    if (region) w.region.reset(region, DeleteRegion);
  });
  if (!found) return 0;  // the caller keeps its region
  platform::ActiveDisplayBackend().WindowReshaped(hwnd);
  if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN region) {
  std::shared_ptr<HRGN__> shape;
  platform::WithWindow(hwnd, [&](WindowObject& w) { shape = w.region; });
  if (!shape || !region) return ERROR;
  return CombineRgn(region, shape.get(), nullptr, RGN_COPY);
}
