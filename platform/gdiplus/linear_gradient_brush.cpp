/*
 * Stores a gradient as two points and two colours and turns them into a cairo pattern on request.
 * The constructors reduce their input to start_ and end_; when the two coincide there is no
 * direction, so OutOfMemory is recorded and CreatePattern returns null. Blend and wrap mode are
 * only stored by their setters and take effect at the next CreatePattern, which builds a new
 * pattern for the caller to destroy.
 */
#include "platform/gdiplus/linear_gradient_brush.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

LinearGradientBrush::LinearGradientBrush(const PointF& point1, const PointF& point2,
                                         const Color& color1, const Color& color2)
    : start_(point1),
      end_(point2),
      rect_(std::min(point1.X, point2.X), std::min(point1.Y, point2.Y),
            std::fabs(point2.X - point1.X), std::fabs(point2.Y - point1.Y)),
      color1_(color1),
      color2_(color2) {
  if (point1.X == point2.X && point1.Y == point2.Y) Fail(OutOfMemory);
}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& color1,
                                         const Color& color2, LinearGradientMode mode)
    : rect_(rect), color1_(color1), color2_(color2) {
  start_ = PointF(rect.X, rect.Y);
  if (rect.Width <= 0 || rect.Height <= 0) {
    end_ = start_;  // no direction: the brush paints nothing
    Fail(OutOfMemory);
    return;
  }
  const REAL w = rect.Width, h = rect.Height;
  switch (mode) {
    case LinearGradientModeVertical:
      end_ = PointF(rect.X, rect.Y + h);
      break;
    case LinearGradientModeForwardDiagonal:
    case LinearGradientModeBackwardDiagonal: {
      // The colour is constant along the other diagonal: the gradient runs perpendicular to it
      // and reaches colour 2 at the far corner.
      const REAL t = 2 * w * h / (w * w + h * h);
      // With w 200 and h 100, t is 0.8. The forward gradient then ends at offset (80, 160), which
      // is perpendicular to the diagonal (200, -100); the backward one runs from (200, 0) to (120,
      // 160).
      if (mode == LinearGradientModeForwardDiagonal) {
        end_ = PointF(rect.X + t * h, rect.Y + t * w);
      } else {
        start_ = PointF(rect.X + w, rect.Y);
        end_ = PointF(rect.X + w - t * h, rect.Y + t * w);
      }
      break;
    }
    default:
      end_ = PointF(rect.X + w, rect.Y);
      break;
  }
}

LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2,
                                         LinearGradientMode mode)
    : LinearGradientBrush(RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y),
                                static_cast<REAL>(rect.Width), static_cast<REAL>(rect.Height)),
                          color1, color2, mode) {}

cairo_pattern_t* LinearGradientBrush::CreatePattern() const {
  if (start_.X == end_.X && start_.Y == end_.Y) return nullptr;
  cairo_pattern_t* pattern = cairo_pattern_create_linear(start_.X, start_.Y, end_.X, end_.Y);
  auto stop = [pattern](double offset, const Color& c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.GetR() / 255.0, c.GetG() / 255.0,
                                      c.GetB() / 255.0, c.GetA() / 255.0);
  };
  if (blend_.empty()) {
    stop(0, color1_);
    stop(1, color2_);
  }
  for (const BlendStop& blend : blend_) {
    // Each channel, alpha included, is mixed on its own and rounded: from 200 to 100 with factor
    // 0.25 gives 175. The difference is taken as int, so a falling channel works too.
    const auto mix = [&blend](BYTE from, BYTE to) {
      return static_cast<BYTE>(std::lround(from + (to - from) * blend.factor));
    };
    stop(blend.position,
         Color(mix(color1_.GetA(), color2_.GetA()), mix(color1_.GetR(), color2_.GetR()),
               mix(color1_.GetG(), color2_.GetG()), mix(color1_.GetB(), color2_.GetB())));
  }
  // Every accepted wrap mode other than plain tiling mirrors the gradient, since a linear run has
  // just one axis to flip along.
  cairo_pattern_set_extend(pattern,
                           wrapMode_ == WrapModeTile ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_REFLECT);
  return pattern;
}

Status LinearGradientBrush::SetWrapMode(WrapMode wrapMode) {
  // Gradients cannot clamp.
  if (wrapMode < WrapModeTile || wrapMode >= WrapModeClamp) return Fail(InvalidParameter);
  wrapMode_ = wrapMode;
  return Ok;
}

Status LinearGradientBrush::SetBlend(const REAL* factors, const REAL* positions, INT count) {
  // Like GDI+: at least two stops, the first at 0 and the last at 1, positions not falling.
  if (!factors || !positions || count < 2 || positions[0] != 0 || positions[count - 1] != 1) {
    return Fail(InvalidParameter);
  }
  // The stops are collected in a local list so that a falling position found halfway leaves the
  // old blend in place. Equal neighbouring positions are allowed and make a hard colour step.
  std::vector<BlendStop> blend;
  for (INT i = 0; i < count; ++i) {
    if (i > 0 && positions[i] < positions[i - 1]) return Fail(InvalidParameter);
    blend.push_back({std::clamp(factors[i], 0.0f, 1.0f), positions[i]});
  }
  blend_ = std::move(blend);
  return Ok;
}

Status LinearGradientBrush::GetLinearColors(Color* colors) const {
  // The caller's array must have room for two colours.
  if (!colors) return Fail(InvalidParameter);
  colors[0] = color1_;
  colors[1] = color2_;
  return Ok;
}

Status LinearGradientBrush::GetRectangle(RectF* rect) const {
  if (!rect) return Fail(InvalidParameter);
  *rect = rect_;
  return Ok;
}

}  // namespace Gdiplus
