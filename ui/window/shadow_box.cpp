#include "ui/window/shadow_box.h"

namespace ui {

void ShadowBox::Paint(IRenderContext* context, const RECT& dirty) {
  const RECT content = GetContentRect();
  const bool reachesRing = dirty.left < content.left || dirty.top < content.top ||
                           dirty.right > content.right || dirty.bottom > content.bottom;
  if (reachesRing) Control::Paint(context, dirty);
}

}  // namespace ui
