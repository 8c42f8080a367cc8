#include "ui/render/state_image.h"

#include "ui/render/state_image_owner.h"

namespace ui {

namespace {

bool SameSource(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

bool StateImage::PaintStateImage(IRenderContext* context, ControlState state,
                                 const std::wstring& modifier) {
  if (!owner) return false;
  if (owner->HasHotFade() && (state == kControlStateNormal || state == kControlStateHot)) {
    const int hotAlpha = owner->GetHotAlpha();
    Image& normal = images[kControlStateNormal];
    Image& hot = images[kControlStateHot];
    if (!normal.attribute.file.empty() && normal.attribute.file == hot.attribute.file &&
        SameSource(normal.attribute.source, hot.attribute.source)) {
      const double a = hotAlpha / 255.0;
      const int fade = static_cast<int>((1 - a) * normal.attribute.fade + a * hot.attribute.fade);
      return owner->DrawImage(context, hot, modifier, fade);
    }
    owner->DrawImage(context, normal, modifier, -1);
    return owner->DrawImage(context, hot, modifier, hot.attribute.fade * hotAlpha / 255);
  }
  if (state == kControlStatePushed && images[kControlStatePushed].attribute.text.empty()) {
    state = kControlStateHot;
    images[kControlStateHot].attribute.fade = 255;
  }
  if (state == kControlStateHot && images[kControlStateHot].attribute.text.empty()) {
    return owner->DrawImage(context, images[kControlStateNormal], modifier, -1);
  }
  if (state == kControlStateDisabled && images[kControlStateDisabled].attribute.text.empty()) {
    state = kControlStateNormal;
  }
  return owner->DrawImage(context, images[state], modifier, -1);
}

void StateImage::ClearCache() {
  for (auto& [state, image] : images) image.ClearCache();
}

}  // namespace ui
