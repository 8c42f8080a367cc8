// Where the monitor DPI comes from at UI start-up: the display back end's monitors in the
// program, a fixed value in tests.
#pragma once

#include "platform/win_types.h"

namespace ui {

class ScreenDpiSource {
 public:
  virtual ~ScreenDpiSource() = default;
  // The horizontal DPI of the monitor nearest to the point, or 0 when it is not known.
  virtual UINT GetMonitorDpi(POINT point) const = 0;
};

}  // namespace ui
