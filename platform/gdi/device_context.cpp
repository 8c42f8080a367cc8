/*
 * Keeps the drawing state of a DC and the stack behind SaveDC and RestoreDC. Each state, current
 * or saved, owns its own clip region, so saving copies the region and restoring moves it back. The
 * selected bitmap is not part of the saved state.
 */
#include "platform/gdi/device_context.h"

#include "platform/gdi/dib_bitmap.h"
#include "platform/gdi/handle_table.h"

namespace platform::gdi {

DeviceContext::DeviceContext(Surface* windowSurface)
    : GdiObject(windowSurface ? OBJ_DC : OBJ_MEMDC), windowSurface_(windowSurface) {}

DeviceContext::~DeviceContext() {
  // Lowers the bitmap's selection count, without which it would still count as selected.
  SelectBitmap(nullptr);
  SetClip(nullptr);
  for (State& state : saved_) {
    if (state.clip) cairo_region_destroy(state.clip);
  }
}

DeviceContext* DeviceContext::FromHandle(HDC hdc) {
  GdiObject* object = HandleTable::GetInstance().Find(hdc);
  // The kind check is what makes the downcast below valid, as the table holds other objects too.
  if (!object || (object->kind() != OBJ_DC && object->kind() != OBJ_MEMDC)) return nullptr;
  return static_cast<DeviceContext*>(object);
}

Surface* DeviceContext::target() const {
  if (windowSurface_) return windowSurface_;
  return bitmap_ ? &bitmap_->pixels() : nullptr;
}

DibBitmap* DeviceContext::SelectBitmap(DibBitmap* bitmap) {
  DibBitmap* previous = bitmap_;
  if (previous) --previous->selections;
  bitmap_ = bitmap;
  if (bitmap_) ++bitmap_->selections;
  return previous;
}

void DeviceContext::SetClip(cairo_region_t* region) {
  // The old region is destroyed first, so the one passed in must not be the current clip itself.
  if (state_.clip) cairo_region_destroy(state_.clip);
  state_.clip = region;
}

DeviceContext::State DeviceContext::Copy(const State& state) {
  State copy = state;
  copy.clip = state.clip ? cairo_region_copy(state.clip) : nullptr;
  return copy;
}

int DeviceContext::Save() {
  saved_.push_back(Copy(state_));
  return static_cast<int>(saved_.size());
}

bool DeviceContext::Restore(int which) {
  const int depth = static_cast<int>(saved_.size());
  // With three saved states, -1 means the third and -3 the first, while -4 gives 0 and is refused.
  const int target = which < 0 ? depth + which + 1 : which;
  if (which == 0 || target < 1 || target > depth) return false;
  // States newer than the target are dropped with their clips; restoring to 1 of 3 leaves the
  // stack empty.
  while (static_cast<int>(saved_.size()) > target) {
    if (saved_.back().clip) cairo_region_destroy(saved_.back().clip);
    saved_.pop_back();
  }
  // Destroys the current clip before the assignment overwrites its pointer, which would leak it.
  SetClip(nullptr);
  state_ = saved_.back();  // the clip's ownership moves with it
  saved_.pop_back();
  return true;
}

}  // namespace platform::gdi
