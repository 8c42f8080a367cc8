// Drawing one 1280x720 launcher-like frame: a stretched background, nine-grid panels, tiled
// strips, translucent icons, colour fills, outlines and labels (Latin, CJK and Thai), as a
// window paints its control tree into its render context.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "platform/gdi/gdi.h"
#include "ui/render/i_render_context.h"
#include "ui/render/render_factory_gdiplus.h"
#include "ui/render/render_resources.h"
#include "ui/render/text_effect_gdiplus.h"

namespace {

class BenchResources : public ui::IRenderResources {
 public:
  BenchResources() {
    fonts_[L""] = std::make_unique<Gdiplus::Font>(L"微软雅黑", 14.0f, Gdiplus::FontStyleRegular,
                                                  Gdiplus::UnitPixel);
    fonts_[L"title"] = std::make_unique<Gdiplus::Font>(L"微软雅黑", 28.0f, Gdiplus::FontStyleBold,
                                                       Gdiplus::UnitPixel);
  }
  Gdiplus::Font* GetFont(const std::wstring& id) override {
    auto found = fonts_.find(id);
    return found == fonts_.end() ? nullptr : found->second.get();
  }
  DWORD GetColor(const std::wstring&) override { return 0xFF336699; }
  RECT ScaleRect(const RECT& rect) override { return rect; }

 private:
  std::map<std::wstring, std::unique_ptr<Gdiplus::Font>> fonts_;
};

// An image with a gradient and a translucent border, as skins have.
std::unique_ptr<Gdiplus::Bitmap> MakeImage(int width, int height, BYTE alpha) {
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height);
  Gdiplus::Graphics graphics(bitmap.get());
  Gdiplus::LinearGradientBrush brush(
      Gdiplus::Rect(0, 0, width, height), Gdiplus::Color(alpha, 40, 90, 200),
      Gdiplus::Color(alpha, 240, 200, 60), Gdiplus::LinearGradientModeForwardDiagonal);
  graphics.FillRectangle(&brush, 0, 0, width, height);
  return bitmap;
}

void DrawFrame(ui::IRenderContext& context, Gdiplus::Bitmap& background, Gdiplus::Bitmap& panel,
               Gdiplus::Bitmap& icon, HBITMAP strip, ui::ITextEffect& effect) {
  const RECT all{0, 0, 1280, 720};
  context.Clear();
  context.DrawImage(all, &background, all, {0, 0, 640, 360}, {0, 0, 0, 0});
  for (int i = 0; i < 4; ++i) {
    const RECT card{40 + i * 300, 120, 300 + i * 300, 560};
    context.DrawImage(all, &panel, card, {0, 0, 64, 64}, {12, 12, 12, 12}, 230);
    for (int k = 0; k < 6; ++k) {
      const RECT iconRect{card.left + 16 + (k % 3) * 76, card.top + 20 + (k / 3) * 76,
                          card.left + 80 + (k % 3) * 76, card.top + 84 + (k / 3) * 76};
      context.DrawImage(all, &icon, iconRect, {0, 0, 48, 48}, {0, 0, 0, 0}, 200);
    }
    context.DrawText({card.left + 16, card.top + 200, card.right - 16, card.top + 230},
                     L"服务器维护公告 Server notice", 0xFFFFFFFF, L"", 0x8124);
    context.DrawText({card.left + 16, card.top + 240, card.right - 16, card.bottom - 16},
                     L"ภาษาไทย 更新内容：修复了若干问题并优化了下载速度。 Several fixes and a "
                     L"faster download.",
                     0xFFE0E0E0, L"", 0, 255, true);
    context.DrawRoundRect(card, {8, 8}, 1, 0x80FFFFFF);
  }
  context.DrawImage(all, strip, true, {0, 600, 1280, 640}, {0, 0, 32, 40}, {0, 0, 0, 0}, 255, true,
                    false);
  context.DrawColor({0, 680, 1280, 720}, 0xC0101010);
  context.DrawColor({40, 690, 900, 710}, 0xFF2060C0);
  context.DrawText({40, 20, 1240, 90}, L"启动器 Launcher", 0xFFFFFFFF, L"title", 0x1 | 0x4,
                   &effect);
  context.DrawText({1000, 684, 1240, 716}, L"开始游戏", 0xFFFFFFFF, L"", 0x8125);
}

void BM_FullFrame(benchmark::State& state) {
  BenchResources resources;
  ui::SetRenderResources(&resources);
  ui::RenderFactory_GdiPlus factory;
  auto context = factory.CreateRenderContext();
  context->Resize(1280, 720);
  auto background = MakeImage(640, 360, 255);
  auto panel = MakeImage(64, 64, 200);
  auto icon = MakeImage(48, 48, 180);
  auto stripImage = MakeImage(32, 40, 255);
  HBITMAP strip = nullptr;
  stripImage->GetHBITMAP(Gdiplus::Color(0xFF000000), &strip);
  auto effect = factory.CreateTextEffect();
  effect->SetOutline(0xFF000000, 0xFF404040, 2, false);
  effect->SetGradient(0xFFFFFFFF, 0xFFFFD040, 0.3f, 0.3f);
  for (auto _ : state) {
    DrawFrame(*context, *background, *panel, *icon, strip, *effect);
    benchmark::DoNotOptimize(context->GetBits());
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  DeleteObject(strip);
  ui::SetRenderResources(nullptr);
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
