#include "ui/render/auto_clip.h"

#include "ui/render/i_render_context.h"

namespace ui {

AutoClip::AutoClip(IRenderContext* context, const RECT& rect, bool enabled)
    : context_(context), clipped_(enabled && context) {
  if (clipped_) context_->SetClip(rect);
}

AutoClip::~AutoClip() {
  if (clipped_) context_->ClearClip();
}

}  // namespace ui
