// A fill: a colour, or a texture. The brush itself keeps its colour and an optional bitmap.
#pragma once

#include <memory>

#include "base/support_weak_callback.h"
#include "platform/win_types.h"
#include "ui/render/i_bitmap.h"

namespace ui {

class IBrush : public base::SupportWeakCallback {
 public:
  explicit IBrush(DWORD color) : color_(color) {}

  virtual std::unique_ptr<IBrush> Clone() = 0;
  virtual DWORD GetColor() { return color_; }
  virtual IBitmap* GetBitmap() { return bitmap_.get(); }

 protected:
  DWORD color_;
  std::unique_ptr<IBitmap> bitmap_;
};

}  // namespace ui
