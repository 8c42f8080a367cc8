// Clips a render context to a rectangle for the life of the object (when enabled).
#pragma once

#include "base/support_weak_callback.h"
#include "platform/win_types.h"

namespace ui {

class IRenderContext;

class AutoClip : public base::SupportWeakCallback {
 public:
  AutoClip(IRenderContext* context, const RECT& rect, bool enabled = true);
  ~AutoClip() override;
  AutoClip(const AutoClip&) = delete;
  AutoClip& operator=(const AutoClip&) = delete;

 private:
  IRenderContext* context_;  // borrowed; outlives the clip
  bool clipped_;
};

}  // namespace ui
