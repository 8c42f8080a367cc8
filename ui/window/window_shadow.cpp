#include "ui/window/window_shadow.h"

#include "ui/window/dpi_scale.h"

namespace ui {

Shadow::Shadow() { SetShadowCorner(unscaledInset_); }

void Shadow::SetShadowCorner(const RECT& unscaled) {
  unscaledInset_ = unscaled;
  currentInset_ = unscaled;
  DpiScale::GetInstance().ScaleRect(currentInset_);
  savedInset_ = currentInset_;
}

void Shadow::SetShadowImage(const std::wstring& image) {
  image_ = image;
  roundCorner_ = false;
}

}  // namespace ui
