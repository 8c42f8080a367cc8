// The process-wide DPI scale factor: every size in skins and code is written for 96 DPI and is
// scaled by this factor before it reaches a window.
#pragma once

#include <atomic>

#include "platform/win_types.h"

namespace ui {

class ScreenDpiSource;

class DpiScale {
 public:
  static DpiScale& GetInstance();

  // All three leave their input unchanged while the process is not DPI-aware or the scale is
  // 100 percent; otherwise they multiply by scale / 100, rounding half away from zero.
  int ScaleInt(int value) const;
  void ScalePoint(POINT& point) const;
  // Scales left and top, and the width and height, so that the rectangle keeps its exact scaled
  // size. Four insets (a nine-grid corner) are scaled by the same rule.
  void ScaleRect(RECT& rect) const;

  // Takes a new monitor DPI (at start-up, or the low word of WM_DPICHANGED's wParam): an aware
  // process scales by dpi / 96; a process that is not aware keeps its scale.
  void ApplyDpi(UINT dpi);
  // Start-up: applies the DPI of the monitor nearest to (1, 1), or 96 when it is not known.
  void ApplyScreenDpi(const ScreenDpiSource& source);

  int GetScale() const;
  void SetScale(int percent);
  bool IsAware() const;
  void SetAware(bool aware);

 private:
  DpiScale() = default;
  // The scale to apply, or 0 when sizes stay as they are.
  int ActiveScale() const;

  // Atomic so that a window of another thread may read them while the UI thread changes them.
  std::atomic<int> scale_{100};     // percent
  std::atomic<bool> aware_{false};  // true once the process was made DPI-aware
};

}  // namespace ui
