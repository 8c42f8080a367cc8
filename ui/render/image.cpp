/*
 * Drops an image's decoded picture and animation state, and gives the image a new text to load
 * from.
 */
#include "ui/render/image.h"

namespace ui {

void Image::ClearCache() {
  currentFrame = 0;
  animating = false;
  cache.reset();
  cycleCount = 0;
}

void Image::SetImageText(const std::wstring& text) {
  ClearCache();
  attribute.Init();
  attribute.text = text;
  attribute.file = text;
  attribute.ApplyAttributeString(text);
}

}  // namespace ui
