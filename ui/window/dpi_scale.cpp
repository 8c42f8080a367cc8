/*
 * Keeps one percentage and an aware flag for the process and scales sizes with integer arithmetic.
 * The scaling methods ask ActiveScale first, whose 0 means leave the input alone. ApplyDpi derives
 * the percentage from a monitor DPI, while SetScale stores one without looking at the flag.
 */
#include "ui/window/dpi_scale.h"

#include <cstdint>

#include "ui/window/screen_dpi_source.h"

namespace ui {

namespace {

constexpr int kBaseDpi = 96;

// value * numerator / denominator with a 64-bit product, rounded half away from zero.
int MulDivRounded(int value, int numerator, int denominator) {
  const int64_t product = static_cast<int64_t>(value) * numerator;
  const int64_t half = denominator / 2;
  // Integer division truncates toward zero, so the half takes the sign of the product: 5 at 150
  // percent gives (750 + 50) / 100 = 8, and -5 gives -8.
  const int64_t rounded =
      product >= 0 ? (product + half) / denominator : (product - half) / denominator;
  return static_cast<int>(rounded);
}

}  // namespace

DpiScale& DpiScale::GetInstance() {
  static DpiScale instance;
  return instance;
}

int DpiScale::ActiveScale() const {
  const int scale = scale_.load();
  return aware_.load() && scale != 100 ? scale : 0;
}

int DpiScale::ScaleInt(int value) const {
  const int scale = ActiveScale();
  return scale == 0 ? value : MulDivRounded(value, scale, 100);
}

void DpiScale::ScalePoint(POINT& point) const {
  const int scale = ActiveScale();
  if (scale == 0) return;
  point.x = MulDivRounded(point.x, scale, 100);
  point.y = MulDivRounded(point.y, scale, 100);
}

void DpiScale::ScaleRect(RECT& rect) const {
  const int scale = ActiveScale();
  if (scale == 0) return;
  const int width = MulDivRounded(rect.right - rect.left, scale, 100);
  const int height = MulDivRounded(rect.bottom - rect.top, scale, 100);
  rect.left = MulDivRounded(rect.left, scale, 100);
  rect.top = MulDivRounded(rect.top, scale, 100);
  // Left 1 and right 4 at 150 percent become 2 and 2 + 5 = 7; scaling right by itself would give 6
  // and lose a pixel of width.
  rect.right = rect.left + width;
  rect.bottom = rect.top + height;
}

void DpiScale::ApplyDpi(UINT dpi) {
  if (!aware_.load()) return;
  // 144 DPI gives 144 * 100 / 96 = 150 percent.
  scale_.store(MulDivRounded(static_cast<int>(dpi), 100, kBaseDpi));
}

void DpiScale::ApplyScreenDpi(const ScreenDpiSource& source) {
  const UINT dpi = source.GetMonitorDpi(POINT{1, 1});
  ApplyDpi(dpi == 0 ? kBaseDpi : dpi);
}

int DpiScale::GetScale() const { return scale_.load(); }

void DpiScale::SetScale(int percent) { scale_.store(percent); }

bool DpiScale::IsAware() const { return aware_.load(); }

void DpiScale::SetAware(bool aware) { aware_.store(aware); }

}  // namespace ui
