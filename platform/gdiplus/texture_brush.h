// A brush that tiles a copy of an image's current frame from the user-space origin.
#pragma once

#include "platform/gdiplus/brush.h"
#include "platform/surface.h"

namespace Gdiplus {

class Image;

class TextureBrush : public Brush {
 public:
  explicit TextureBrush(Image* image, WrapMode wrapMode = WrapModeTile);

  Brush* Clone() const override { return new TextureBrush(*this); }
  cairo_pattern_t* CreatePattern() const override;
  Status SetWrapMode(WrapMode wrapMode);
  WrapMode GetWrapMode() const { return wrapMode_; }

 private:
  platform::Surface pixels_;  // a copy: the brush does not depend on the image afterwards
  WrapMode wrapMode_;
};

}  // namespace Gdiplus
