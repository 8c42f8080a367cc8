// What state images and state colours need of the control that paints them: its hot-fade
// state and its image drawing. The control implements it.
#pragma once

#include <string>

namespace ui {

class IRenderContext;
class Image;

class IStateImageOwner {
 public:
  // Whether the control's hot-state fade player exists.
  virtual bool HasHotFade() const = 0;
  // The control's hot alpha, 0 to 255.
  virtual int GetHotAlpha() const = 0;
  // Draws one image (fade -1: the image's own fade); false when nothing was drawn.
  virtual bool DrawImage(IRenderContext* context, Image& image, const std::wstring& modifier,
                         int fade) = 0;

 protected:
  ~IStateImageOwner() = default;
};

}  // namespace ui
