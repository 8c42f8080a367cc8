// A GDI+ path: figures of lines and cubic Bezier curves (arcs, ellipses, splines and text
// outlines are kept as Beziers), with a fill mode. Open figures continue with the next
// line-like shape; rectangles, ellipses, pies, polygons and text are closed figures of their
// own.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class FontFamily;
class Graphics;
class Matrix;
class Pen;
class StringFormat;

class GraphicsPath {
 public:
  explicit GraphicsPath(FillMode fillMode = FillModeAlternate);

  GraphicsPath* Clone() const { return new GraphicsPath(*this); }
  Status Reset();
  Status SetFillMode(FillMode fillMode);
  FillMode GetFillMode() const { return fillMode_; }
  Status StartFigure();
  Status CloseFigure();
  INT GetPointCount() const;

  Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
  Status AddLine(INT x1, INT y1, INT x2, INT y2);
  Status AddLines(const PointF* points, INT count);
  Status AddLines(const Point* points, INT count);
  Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
  Status AddBezier(INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4);
  // A cardinal spline through the points with tension 0.5.
  Status AddCurve(const PointF* points, INT count);
  Status AddCurve(const Point* points, INT count);
  Status AddRectangle(const RectF& rect);
  Status AddRectangle(const Rect& rect);
  Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
  Status AddEllipse(INT x, INT y, INT width, INT height);
  Status AddEllipse(const Rect& rect);
  // Angles in degrees, clockwise from the x axis, measured on the ellipse itself.
  Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
  Status AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status AddPie(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
  Status AddPolygon(const PointF* points, INT count);
  Status AddPolygon(const Point* points, INT count);
  // The text's glyph outlines laid out in the rectangle as the format says; emSize in world
  // units (pixels).
  Status AddString(const WCHAR* text, INT length, const FontFamily* family, INT style, REAL emSize,
                   const RectF& layoutRect, const StringFormat* format);
  Status AddString(const WCHAR* text, INT length, const FontFamily* family, INT style, REAL emSize,
                   const PointF& origin, const StringFormat* format);

  Status Transform(const Matrix* matrix);
  Status GetBounds(RectF* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
  Status GetBounds(Rect* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
  BOOL IsVisible(REAL x, REAL y, const Graphics* graphics = nullptr) const;
  BOOL IsVisible(INT x, INT y, const Graphics* graphics = nullptr) const;
  BOOL IsOutlineVisible(REAL x, REAL y, const Pen* pen, const Graphics* graphics = nullptr) const;
  BOOL IsOutlineVisible(INT x, INT y, const Pen* pen, const Graphics* graphics = nullptr) const;
  Status GetLastStatus() const;

  // Replaces the context's current path by this path and sets its fill rule.
  void AppendTo(cairo_t* cr) const;

 private:
  enum class Kind { kMove, kLine, kCurve, kClose };
  struct Segment {
    Kind kind;
    PointF points[3];  // kMove/kLine use [0]; kCurve uses all three
  };

  // Continues the open figure at p (a line to it) or starts a new figure there.
  void ConnectTo(const PointF& p);
  void CurveTo(const PointF& c1, const PointF& c2, const PointF& end);
  void ArcSegments(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status AddPoints(const std::vector<PointF>& points, bool closed);
  Status Fail(Status status) const { return lastStatus_ = status; }

  std::vector<Segment> segments_;
  bool figureOpen_ = false;
  PointF last_;
  FillMode fillMode_;
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
