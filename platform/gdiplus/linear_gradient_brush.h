// A brush whose colour runs linearly from one colour to another across a rectangle or
// between two points, repeated beyond them (tile) or mirrored (flip).
#pragma once

#include <vector>

#include "platform/gdiplus/brush.h"

namespace Gdiplus {

class LinearGradientBrush : public Brush {
 public:
  LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1,
                      const Color& color2);
  LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2,
                      LinearGradientMode mode);
  LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2,
                      LinearGradientMode mode);

  Brush* Clone() const override { return new LinearGradientBrush(*this); }
  cairo_pattern_t* CreatePattern() const override;
  Status SetWrapMode(WrapMode wrapMode);
  // The share of colour 2 (factor) at each relative position along the gradient; positions
  // rise from 0 to 1. Replaces the straight run from colour 1 to colour 2.
  Status SetBlend(const REAL* factors, const REAL* positions, INT count);
  WrapMode GetWrapMode() const { return wrapMode_; }
  Status GetLinearColors(Color* colors) const;
  Status GetRectangle(RectF* rect) const;

 private:
  PointF start_;
  PointF end_;
  RectF rect_;
  Color color1_;
  Color color2_;
  WrapMode wrapMode_ = WrapModeTile;
  struct BlendStop {
    REAL factor;
    REAL position;
  };
  std::vector<BlendStop> blend_;  // empty: factor 0 at 0 and 1 at 1
};

}  // namespace Gdiplus
