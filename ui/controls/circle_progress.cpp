#include "ui/controls/circle_progress.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/path_util.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/linear_gradient_brush.h"
#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/pen.h"
#include "ui/render/attribute_numbers.h"
#include "ui/render/attribute_text.h"
#include "ui/render/i_render_context.h"
#include "ui/window/global_resources.h"
#include "ui/window/window.h"

namespace ui {

namespace {

constexpr float kTwelveOClock = 270;

DWORD ReadColor(const std::wstring& value) {
  return GlobalResources::GetTextColor(SkipLeadingBlanks(value));
}

}  // namespace

CircleProgress::CircleProgress() = default;

CircleProgress::~CircleProgress() = default;

void CircleProgress::SetAttribute(const std::wstring& name, const std::wstring& value) {
  using Setter = std::function<void(CircleProgress&, const std::wstring&)>;
  static const std::map<std::wstring, Setter> setters = {
      {L"circular",
       [](CircleProgress& c, const std::wstring& v) { c.SetCircular(IsTrueAttribute(v)); }},
      {L"circlewidth",
       [](CircleProgress& c, const std::wstring& v) { c.SetCircleWidth(ReadAttributeInt(v)); }},
      {L"indicator", [](CircleProgress& c, const std::wstring& v) { c.SetIndicator(v); }},
      {L"clockwise",
       [](CircleProgress& c, const std::wstring& v) { c.SetClockwise(IsTrueAttribute(v)); }},
      {L"bgcolor",
       [](CircleProgress& c, const std::wstring& v) { c.SetBackgroundColor(ReadColor(v)); }},
      {L"fgcolor",
       [](CircleProgress& c, const std::wstring& v) { c.SetForegroundColor(ReadColor(v)); }},
      {L"gradientcolor",
       [](CircleProgress& c, const std::wstring& v) { c.SetGradientColor(ReadColor(v)); }},
  };
  if (const auto setter = setters.find(name); setter != setters.end()) {
    setter->second(*this, value);
  } else {
    Progress::SetAttribute(name, value);
  }
}

void CircleProgress::SetIndicator(const std::wstring& path) {
  if (path == indicatorPath_) return;
  indicatorPath_ = path;
  indicator_.reset();
  std::wstring file = path;
  if (!base::FileExists(file) && window_ != nullptr) {
    file = GlobalResources::GetResourcePath() + window_->GetResourcePath() + path;
  }
  if (!base::FileExists(file)) return;
  std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromFile(file.c_str()));
  if (image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0) return;
  // The image is drawn on the top of the ring, so it is turned to run along it.
  image->RotateFlip(clockwise_ ? Gdiplus::Rotate90FlipNone : Gdiplus::Rotate270FlipNone);
  indicator_ = std::move(image);
  Invalidate();
}

void CircleProgress::SetCircular(bool circular) {
  circular_ = circular;
  Invalidate();
}

void CircleProgress::SetClockwise(bool clockwise) {
  if (clockwise_ == clockwise) return;
  clockwise_ = clockwise;
  if (indicator_) indicator_->RotateFlip(Gdiplus::Rotate180FlipNone);
}

void CircleProgress::SetCircleWidth(int width) {
  circleWidth_ = width;
  Invalidate();
}

void CircleProgress::SetBackgroundColor(DWORD color) {
  backgroundColor_ = color;
  Invalidate();
}

void CircleProgress::SetForegroundColor(DWORD color) {
  foregroundColor_ = color;
  Invalidate();
}

void CircleProgress::SetGradientColor(DWORD color) {
  gradientColor_ = color;
  Invalidate();
}

void CircleProgress::PaintStateImage(IRenderContext* context) {
  Progress::PaintStateImage(context);
  if (!circular_) return;
  const int width = rect_.right - rect_.left;
  const int height = rect_.bottom - rect_.top;
  const Gdiplus::Point center(rect_.left + width / 2, rect_.top + height / 2);
  const int diameter = std::min(width, height);
  const Gdiplus::Rect outer(center.X - diameter / 2, center.Y - diameter / 2, diameter, diameter);
  const int inset = indicator_ ? static_cast<int>(indicator_->GetWidth()) / 2 : circleWidth_ / 2;
  const Gdiplus::Rect arc(outer.X + inset + 1, outer.Y + inset + 1, diameter - 2 * inset - 2,
                          diameter - 2 * inset - 2);
  const float fullTurn = clockwise_ ? 360.0f : -360.0f;
  const auto sweep = static_cast<float>((value_ - min_) * fullTurn / (max_ - min_));
  Gdiplus::Graphics graphics(context->GetDC());
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  PaintRing(graphics, outer, arc, sweep);
  if (indicator_) PaintIndicator(graphics, center, arc.Y, sweep);
}

void CircleProgress::PaintRing(Gdiplus::Graphics& graphics, const Gdiplus::Rect& outer,
                               const Gdiplus::Rect& arc, float sweep) const {
  const auto penWidth = static_cast<Gdiplus::REAL>(circleWidth_);
  const Gdiplus::Pen background(Gdiplus::Color(backgroundColor_), penWidth);
  graphics.DrawArc(&background, arc.X, arc.Y, arc.Width, arc.Height, kTwelveOClock, 360);
  if (gradientColor_ == 0) {
    const Gdiplus::Pen foreground(Gdiplus::Color(foregroundColor_), penWidth);
    graphics.DrawArc(&foreground, arc.X, arc.Y, arc.Width, arc.Height, kTwelveOClock, sweep);
    return;
  }
  // Mostly the foreground colour at the top and the gradient colour at the bottom, blending
  // across the middle.
  Gdiplus::LinearGradientBrush brush(outer, Gdiplus::Color(foregroundColor_),
                                     Gdiplus::Color(gradientColor_),
                                     Gdiplus::LinearGradientModeVertical);
  brush.SetWrapMode(Gdiplus::WrapModeTile);
  const Gdiplus::REAL factors[] = {0, 0.4f, 0.6f, 1};
  const Gdiplus::REAL positions[] = {0, 0.2f, 0.8f, 1};
  brush.SetBlend(factors, positions, 4);
  const Gdiplus::Pen foreground(&brush, penWidth);
  graphics.DrawArc(&foreground, arc.X, arc.Y, arc.Width, arc.Height, kTwelveOClock, sweep);
}

void CircleProgress::PaintIndicator(Gdiplus::Graphics& graphics, const Gdiplus::Point& center,
                                    int arcTop, float sweep) const {
  // Rotating about the centre carries the image from the top of the ring to the arc's end.
  const auto centerX = static_cast<Gdiplus::REAL>(center.X);
  const auto centerY = static_cast<Gdiplus::REAL>(center.Y);
  Gdiplus::Matrix transform;
  transform.Translate(-centerX, -centerY, Gdiplus::MatrixOrderAppend);
  transform.Rotate(sweep, Gdiplus::MatrixOrderAppend);
  transform.Translate(centerX, centerY, Gdiplus::MatrixOrderAppend);
  graphics.SetTransform(&transform);
  const auto imageWidth = static_cast<INT>(indicator_->GetWidth());
  const auto imageHeight = static_cast<INT>(indicator_->GetHeight());
  graphics.DrawImage(indicator_.get(), center.X - imageWidth / 2, arcTop - imageHeight / 2,
                     imageWidth, imageHeight);
  graphics.ResetTransform();
}

}  // namespace ui
