#include "ui/render/image.h"

namespace ui {

void Image::ClearCache() {
  currentFrame = 0;
  animating = false;
  cache.reset();
  cycleCount = 0;
}

}  // namespace ui
