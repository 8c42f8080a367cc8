// The drawing state behind an HDC: what it draws on (a window surface, or the DIB section
// selected into a memory DC), the window origin, the clip region in device pixels, the
// stretch mode, the selected font and the stack of states saved by SaveDC.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_types.h"
#include "platform/surface.h"

namespace platform::gdi {

class DibBitmap;

class DeviceContext : public GdiObject {
 public:
  // A memory DC (no bitmap selected yet) or, with a surface, a DC on a window's surface.
  explicit DeviceContext(Surface* windowSurface = nullptr);
  ~DeviceContext() override;

  // The live device context behind a handle, or null.
  static DeviceContext* FromHandle(HDC hdc);

  // The pixels drawn on, or null when nothing is selected.
  Surface* target() const;
  DibBitmap* bitmap() const { return bitmap_; }
  // Selects a bitmap (null: none) and returns the one it replaces; memory DCs only.
  DibBitmap* SelectBitmap(DibBitmap* bitmap);

  POINT origin() const { return state_.origin; }
  void set_origin(POINT origin) { state_.origin = origin; }
  int stretch_mode() const { return state_.stretchMode; }
  void set_stretch_mode(int mode) { state_.stretchMode = mode; }
  HFONT font() const { return state_.font; }
  void set_font(HFONT font) { state_.font = font; }

  // The clip region in device pixels, null when drawing is not clipped.
  const cairo_region_t* clip() const { return state_.clip; }
  // Takes ownership of the region (null removes the clip).
  void SetClip(cairo_region_t* region);

  // SaveDC / RestoreDC: Save returns the new depth (1 for the first saved state); Restore takes
  // a depth or, when negative, a count back from the newest state.
  int Save();
  bool Restore(int which);

 private:
  struct State {
    POINT origin{0, 0};
    cairo_region_t* clip = nullptr;  // owned
    int stretchMode = BLACKONWHITE;
    HFONT font = nullptr;
  };
  static State Copy(const State& state);

  Surface* windowSurface_;
  DibBitmap* bitmap_ = nullptr;
  State state_;
  std::vector<State> saved_;
};

}  // namespace platform::gdi
