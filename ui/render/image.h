// An image of a control: its attribute and the shared decoded image, with the frame counters
// that the control's animation uses.
#pragma once

#include <memory>
#include <string>

#include "ui/render/image_attribute.h"
#include "ui/render/image_info.h"

namespace ui {

class Image {
 public:
  Image() = default;

  // Drops the decoded image and resets the animation counters; the next draw loads again.
  void ClearCache();
  // Drops the decoded image and takes a new image text: it becomes the attribute text and the
  // file name, and its modifiers are applied over the defaults.
  void SetImageText(const std::wstring& text);

  ImageAttribute attribute;
  std::shared_ptr<ImageInfo> cache;
  int32_t currentFrame = 0;
  bool animating = false;
  int32_t cycleCount = 0;
};

}  // namespace ui
