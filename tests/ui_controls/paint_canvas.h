// A transparent render context that controls paint into, with readers of its pixels.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "ui/render/i_render_context.h"
#include "ui/render/i_render_factory.h"
#include "ui/window/global_resources.h"

namespace ui {

// 0xAARRGGBB, premultiplied.
inline uint32_t CanvasPixel(IRenderContext& context, int x, int y) {
  uint32_t pixel = 0;
  std::memcpy(&pixel, context.GetBits() + (y * context.GetWidth() + x) * 4, 4);
  return pixel;
}

// Counts the strongly inked pixels in the columns [left, right) that are more red than blue and
// the other way round.
inline std::pair<int, int> RedAndBlueInk(IRenderContext& context, int left, int right) {
  int red = 0;
  int blue = 0;
  for (int y = 0; y < context.GetHeight(); ++y) {
    for (int x = left; x < right; ++x) {
      const uint32_t p = CanvasPixel(context, x, y);
      if ((p >> 24) < 200) continue;
      const int r = static_cast<int>((p >> 16) & 0xFF);
      const int b = static_cast<int>(p & 0xFF);
      if (r > b) ++red;
      if (b > r) ++blue;
    }
  }
  return {red, blue};
}

class PaintCanvas {
 public:
  PaintCanvas(int width, int height)
      : context_(GlobalResources::GetRenderFactory()->CreateRenderContext()) {
    context_->Resize(width, height, true);
    context_->Clear();
  }
  IRenderContext* get() const { return context_.get(); }
  uint32_t Pixel(int x, int y) const { return CanvasPixel(*context_, x, y); }
  std::pair<int, int> RedAndBlueInk() const {
    return ui::RedAndBlueInk(*context_, 0, context_->GetWidth());
  }

 private:
  std::unique_ptr<IRenderContext> context_;
};

}  // namespace ui
