// Sets and clears clip regions on a DC; each clip is one saved DC state, so clips nest.
#pragma once

#include "base/support_weak_callback.h"
#include "platform/gdi/gdi_types.h"

namespace ui {

class IClip : public base::SupportWeakCallback {
 public:
  // The rectangles are in the DC's logical coordinates.
  virtual void CreateClip(HDC hdc, const RECT& rect) = 0;
  virtual void CreateRoundClip(HDC hdc, const RECT& rect, int width, int height) = 0;
  virtual void ClearClip(HDC hdc) = 0;
};

}  // namespace ui
