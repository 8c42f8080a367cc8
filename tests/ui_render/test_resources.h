// Fonts, colours and a DPI percent for render tests, installed as the render layer's resources
// for the life of the object.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "tests/platform/ink.h"
#include "ui/render/i_render_context.h"
#include "ui/render/render_resources.h"

namespace ui_render_test {

// The constructor publishes this object through SetRenderResources and the destructor sets null,
// whatever was installed before. A test therefore keeps one instance at a time, creates it before
// drawing and lets it outlive the drawing.
class TestResources : public ui::IRenderResources {
 public:
  explicit TestResources(int percent = 100) : percent_(percent) {
    fonts_[L"default"] = std::make_unique<Gdiplus::Font>(L"Arial", 16.0f, Gdiplus::FontStyleRegular,
                                                         Gdiplus::UnitPixel);
    fonts_[L"cjk"] = std::make_unique<Gdiplus::Font>(L"微软雅黑", 18.0f, Gdiplus::FontStyleRegular,
                                                     Gdiplus::UnitPixel);
    fonts_[L"big"] = std::make_unique<Gdiplus::Font>(L"微软雅黑", 80.0f, Gdiplus::FontStyleRegular,
                                                     Gdiplus::UnitPixel);
    colors_[L"red"] = 0xFFFF0000;
    colors_[L"blue"] = 0xFF0000FF;
    colors_[L"green"] = 0xFF00FF00;
    ui::SetRenderResources(this);
  }
  ~TestResources() override { ui::SetRenderResources(nullptr); }

  Gdiplus::Font* GetFont(const std::wstring& fontId) override {
    // An empty id selects the default font, while an unknown id gives null instead of falling
    // back. The map keeps ownership, so the pointer is good only while this object lives.
    auto found = fonts_.find(fontId.empty() ? L"default" : fontId);
    return found == fonts_.end() ? nullptr : found->second.get();
  }
  DWORD GetColor(const std::wstring& name) override {
    auto found = colors_.find(name);
    return found == colors_.end() ? 0 : found->second;
  }
  RECT ScaleRect(const RECT& rect) override {
    if (percent_ == 100) return rect;
    auto scale = [this](LONG v) {
      return static_cast<LONG>(static_cast<int64_t>(v) * percent_ / 100);
    };
    // Position and size are scaled separately, so equal sizes stay equal wherever the rectangle
    // lies. At 150 percent, left 1 and right 4 give left 1 and width 3 * 150 / 100 = 4, so right
    // becomes 5, not the 6 that scaling the edge would give.
    const LONG left = scale(rect.left), top = scale(rect.top);
    return {left, top, left + scale(rect.right - rect.left), top + scale(rect.bottom - rect.top)};
  }

 private:
  int percent_;
  std::map<std::wstring, std::unique_ptr<Gdiplus::Font>> fonts_;
  std::map<std::wstring, DWORD> colors_;
};

// Pixel of a render context's surface as 0xAARRGGBB (premultiplied).
inline uint32_t PixelAt(ui::IRenderContext& context, int x, int y) {
  // Rows follow each other without padding, four bytes a pixel: in a surface 10 wide, x 3 and y 2
  // start at (2 * 10 + 3) * 4 = 92.
  const BYTE* p = context.GetBits() + (static_cast<size_t>(y) * context.GetWidth() + x) * 4;
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

using drawing_test::Ink;

inline Ink InkOf(ui::IRenderContext& context, int fromX = 0) {
  return drawing_test::InkIn(
      context.GetWidth(), context.GetHeight(), [&](int x, int y) { return PixelAt(context, x, y); },
      fromX);
}

}  // namespace ui_render_test
