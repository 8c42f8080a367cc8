// The root of a window whose skin keeps the shadow: a plain box whose padding is the shadow
// inset, whose background is the shadow image and whose only child is the form's own root.
// UI thread only.
#pragma once

#include "ui/controls/box.h"

namespace ui {

class ShadowBox : public Box {
 public:
  ShadowBox() = default;

  // Paints the shadow image only when the dirty area reaches into the ring around the content;
  // the content paints itself.
  void Paint(IRenderContext* context, const RECT& dirty) override;
};

}  // namespace ui
