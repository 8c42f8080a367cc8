// The shadow settings every window carries: whether a shadow ring is attached around the
// content, its image and its insets. The ring itself is built by the window implementation.
#pragma once

#include "platform/win_types.h"

namespace ui {

class Shadow {
 public:
  // The insets at 96 DPI, scaled once for the current DPI.
  Shadow();

  bool IsAttached() const { return attached_; }
  void SetAttached(bool attached) { attached_ = attached; }
  // The current inset of each side, in pixels.
  const RECT& GetShadowCorner() const { return currentInset_; }

 private:
  bool attached_ = true;
  RECT currentInset_{14, 14, 14, 14};
};

}  // namespace ui
