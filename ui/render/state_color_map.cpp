#include "ui/render/state_color_map.h"

#include "ui/render/i_render_context.h"
#include "ui/render/state_image_owner.h"

namespace ui {

void StateColorMap::PaintStateColor(IRenderContext* context, const RECT& rect, ControlState state) {
  if (!context) return;
  if (owner && owner->HasHotFade() && (state == kControlStateNormal || state == kControlStateHot) &&
      !colors[kControlStateHot].empty()) {
    context->DrawColor(rect, colors[kControlStateNormal], 255);
    const int hotAlpha = owner->GetHotAlpha();
    if (hotAlpha >= 1)
      context->DrawColor(rect, colors[kControlStateHot], static_cast<BYTE>(hotAlpha));
    return;
  }
  if (state == kControlStatePushed && colors[kControlStatePushed].empty()) state = kControlStateHot;
  if (state == kControlStateHot && colors[kControlStateHot].empty()) state = kControlStateNormal;
  if (state == kControlStateDisabled && colors[kControlStateDisabled].empty()) {
    state = kControlStateNormal;
  }
  context->DrawColor(rect, colors[state], 255);
}

}  // namespace ui
