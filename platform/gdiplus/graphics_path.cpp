/*
 * Stores a path as a list of move, line, curve and close segments and answers geometry questions
 * by replaying it into cairo. The Add methods break their shapes down to ConnectTo, CurveTo,
 * AddPoints and CloseFigure, which share two pieces of state: figureOpen_, telling whether the
 * next point starts a figure or continues one, and last_, the current end point. AppendTo is the
 * way out, used for drawing as well as for bounds and hit tests on a ScratchContext. Arcs, splines
 * and text outlines are turned into cubic curves or lines when added, so the list never holds
 * their original parameters.
 */
#include "platform/gdiplus/graphics_path.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string_view>

#include "platform/gdiplus/font.h"
#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/pen.h"
#include "platform/gdiplus/text_layout.h"

namespace Gdiplus {

namespace {

std::vector<PointF> ToFloat(const Point* points, INT count) {
  // A null array or a count of zero or less gives an empty vector, which AddPoints then rejects.
  std::vector<PointF> out;
  for (INT i = 0; points && i < count; ++i) {
    out.emplace_back(static_cast<REAL>(points[i].X), static_cast<REAL>(points[i].Y));
  }
  return out;
}

REAL F(INT value) { return static_cast<REAL>(value); }

// A scratch context for geometry queries (bounds, hit tests, text outlines). It is unbounded:
// Pango skips glyphs that fall outside a bounded target.
class ScratchContext {
 public:
  ScratchContext()
      : surface_(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)),
        cr_(cairo_create(surface_)) {}
  ~ScratchContext() {
    // The context goes first, then the surface it draws on; each call drops the one reference
    // taken in the constructor.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  cairo_t* cr() const { return cr_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// The parametric angle of the point at a geometric angle on an ellipse of radii rx, ry.
double ParametricAngle(double degrees, double rx, double ry) {
  // A point at parameter t is (rx cos t, ry sin t), whose direction from the centre equals t only
  // on a circle. For rx = 100, ry = 50 and 45 degrees the result is about 63.4 degrees, and the
  // point (44.7, 44.7) does lie on the 45-degree line. The result is in radians within half a turn
  // of zero, so callers must unwrap it.
  const double radians = degrees * M_PI / 180.0;
  return std::atan2(rx * std::sin(radians), ry * std::cos(radians));
}

}  // namespace

GraphicsPath::GraphicsPath(FillMode fillMode) : fillMode_(fillMode) {}

Status GraphicsPath::Reset() {
  // last_ may keep its old value, since it is not read until a new figure has set it. The fill
  // mode goes back to alternate whatever the constructor was given.
  segments_.clear();
  figureOpen_ = false;
  fillMode_ = FillModeAlternate;
  return Ok;
}

Status GraphicsPath::SetFillMode(FillMode fillMode) {
  if (fillMode != FillModeAlternate && fillMode != FillModeWinding) return Fail(InvalidParameter);
  fillMode_ = fillMode;
  return Ok;
}

Status GraphicsPath::StartFigure() {
  // Adds no segment: the next ConnectTo emits the move. The figure before it stays open, with no
  // closing line.
  figureOpen_ = false;
  return Ok;
}

Status GraphicsPath::CloseFigure() {
  // Closing without an open figure adds nothing, so repeated calls are harmless.
  if (figureOpen_) segments_.push_back({Kind::kClose, {}});
  figureOpen_ = false;
  return Ok;
}

INT GraphicsPath::GetPointCount() const {
  INT count = 0;
  // A curve counts its two control points and its end, a close counts nothing. An ellipse is one
  // move and four curves, hence 13 points.
  for (const Segment& s : segments_)
    count += s.kind == Kind::kCurve ? 3 : s.kind == Kind::kClose ? 0 : 1;
  return count;
}

// Begins a figure at p, or draws a line to it from the current end. The line is left out when p
// equals last_ exactly, so an arc starting where the previous one ended joins without a
// zero-length segment.
void GraphicsPath::ConnectTo(const PointF& p) {
  if (!figureOpen_) {
    segments_.push_back({Kind::kMove, {p}});
    figureOpen_ = true;
  } else if (p.X != last_.X || p.Y != last_.Y) {
    segments_.push_back({Kind::kLine, {p}});
  }
  last_ = p;
}

// Relies on an open figure whose last point is the curve's start; callers go through ConnectTo
// first.
void GraphicsPath::CurveTo(const PointF& c1, const PointF& c2, const PointF& end) {
  segments_.push_back({Kind::kCurve, {c1, c2, end}});
  last_ = end;
}

Status GraphicsPath::AddPoints(const std::vector<PointF>& points, bool closed) {
  if (points.size() < (closed ? 3u : 2u)) return Fail(InvalidParameter);
  // A closed shape is a figure of its own and must not be joined to one still open.
  if (closed) figureOpen_ = false;
  for (const PointF& p : points) {
    if (!figureOpen_) {
      ConnectTo(p);
    } else {
      // Unlike ConnectTo, this keeps repeated points. Lines (0,0)-(10,0) and (10,0)-(10,10) added
      // in turn store four points, with (10,0) twice.
      segments_.push_back({Kind::kLine, {p}});
      last_ = p;
    }
  }
  if (closed) CloseFigure();
  return Ok;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
  return AddPoints({PointF(x1, y1), PointF(x2, y2)}, false);
}

Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2) {
  return AddLine(F(x1), F(y1), F(x2), F(y2));
}

Status GraphicsPath::AddLines(const PointF* points, INT count) {
  if (!points || count < 1) return Fail(InvalidParameter);
  return AddPoints(std::vector<PointF>(points, points + count), false);
}

Status GraphicsPath::AddLines(const Point* points, INT count) {
  if (!points || count < 1) return Fail(InvalidParameter);
  return AddPoints(ToFloat(points, count), false);
}

Status GraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4,
                               REAL y4) {
  // Joins the curve to an open figure with a line if the figure ends elsewhere.
  ConnectTo(PointF(x1, y1));
  CurveTo(PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
  return Ok;
}

Status GraphicsPath::AddBezier(INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4) {
  return AddBezier(F(x1), F(y1), F(x2), F(y2), F(x3), F(y3), F(x4), F(y4));
}

Status GraphicsPath::AddCurve(const PointF* points, INT count) {
  if (!points || count < 2) return Fail(InvalidParameter);
  constexpr REAL kTension = 0.5f;
  ConnectTo(points[0]);
  for (INT i = 0; i + 1 < count; ++i) {
    // The tangent at a point follows the chord between its neighbours; at either end the missing
    // neighbour is replaced by the end point itself.
    const PointF& before = points[i > 0 ? i - 1 : 0];
    const PointF& from = points[i];
    const PointF& to = points[i + 1];
    const PointF& after = points[i + 2 < count ? i + 2 : count - 1];
    // For (0,0), (30,0), (60,30) the first piece gets controls (5,0) and (20,-5), and the second
    // starts with (40,5). The controls around (30,0) lie on one line at equal distances, which
    // makes the joint smooth.
    const PointF c1(from.X + kTension * (to.X - before.X) / 3,
                    from.Y + kTension * (to.Y - before.Y) / 3);
    const PointF c2(to.X - kTension * (after.X - from.X) / 3,
                    to.Y - kTension * (after.Y - from.Y) / 3);
    CurveTo(c1, c2, to);
  }
  return Ok;
}

Status GraphicsPath::AddCurve(const Point* points, INT count) {
  if (!points || count < 2) return Fail(InvalidParameter);
  const std::vector<PointF> converted = ToFloat(points, count);
  return AddCurve(converted.data(), count);
}

Status GraphicsPath::AddRectangle(const RectF& rect) {
  if (rect.Width <= 0 || rect.Height <= 0) return Ok;  // nothing to add, as GDI+ does
  return AddPoints({PointF(rect.X, rect.Y), PointF(rect.GetRight(), rect.Y),
                    PointF(rect.GetRight(), rect.GetBottom()), PointF(rect.X, rect.GetBottom())},
                   true);
}

Status GraphicsPath::AddRectangle(const Rect& rect) {
  return AddRectangle(RectF(F(rect.X), F(rect.Y), F(rect.Width), F(rect.Height)));
}

void GraphicsPath::ArcSegments(REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                               REAL sweepAngle) {
  const double rx = width / 2.0, ry = height / 2.0;
  const double cx = x + rx, cy = y + ry;
  const double sweep = std::clamp(static_cast<double>(sweepAngle), -360.0, 360.0);
  // One curve covers at most 90 degrees, so 100 degrees makes two pieces of 50. The small
  // subtraction stops rounding from adding a piece at exact multiples, and a zero sweep still
  // makes one.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0 - 1e-9)));
  auto at = [&](double t) {
    return PointF(static_cast<REAL>(cx + rx * std::cos(t)),
                  static_cast<REAL>(cy + ry * std::sin(t)));
  };
  double t0 = ParametricAngle(startAngle, rx, ry);
  // Links to an open figure with a line, which is how successive arcs, and the centre of a pie,
  // get connected.
  ConnectTo(at(t0));
  for (int i = 1; i <= pieces; ++i) {
    // Angles from atan2 jump at half a turn. On a circle, start 135 and sweep 90 give t0 = 2.356
    // and t1 = -2.356; adding a full turn makes t1 = 3.927, a quarter turn further on as wanted.
    double t1 = ParametricAngle(startAngle + sweep * i / pieces, rx, ry);
    // Each piece turns less than half a circle the same way as the sweep.
    while (sweep > 0 && t1 <= t0) t1 += 2 * M_PI;
    while (sweep < 0 && t1 >= t0) t1 -= 2 * M_PI;
    if (sweep == 0) t1 = t0;
    // Control distance for a cubic that follows the arc, as a fraction of the radius: about 0.552
    // for a quarter turn. A negative sweep makes it negative, which turns both control points the
    // right way without a separate case.
    const double k = 4.0 / 3.0 * std::tan((t1 - t0) / 4);
    const PointF p0 = at(t0), p3 = at(t1);
    const PointF c1(static_cast<REAL>(p0.X - k * rx * std::sin(t0)),
                    static_cast<REAL>(p0.Y + k * ry * std::cos(t0)));
    const PointF c2(static_cast<REAL>(p3.X + k * rx * std::sin(t1)),
                    static_cast<REAL>(p3.Y - k * ry * std::cos(t1)));
    CurveTo(c1, c2, p3);
    t0 = t1;
  }
}

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
  // Detaches the ellipse from an open figure, which ArcSegments would otherwise link to it with a
  // line.
  figureOpen_ = false;
  ArcSegments(x, y, width, height, 0, 360);
  CloseFigure();
  return Ok;
}

Status GraphicsPath::AddEllipse(INT x, INT y, INT width, INT height) {
  return AddEllipse(F(x), F(y), F(width), F(height));
}

Status GraphicsPath::AddEllipse(const Rect& rect) {
  return AddEllipse(rect.X, rect.Y, rect.Width, rect.Height);
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                            REAL sweepAngle) {
  if (width <= 0 || height <= 0) return Fail(InvalidParameter);
  // The figure is left open, so whatever is added next continues from the end of the arc.
  ArcSegments(x, y, width, height, startAngle, sweepAngle);
  return Ok;
}

Status GraphicsPath::AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle) {
  return AddArc(F(x), F(y), F(width), F(height), startAngle, sweepAngle);
}

Status GraphicsPath::AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                            REAL sweepAngle) {
  if (width <= 0 || height <= 0) return Fail(InvalidParameter);
  figureOpen_ = false;
  // Starting at the centre lets ArcSegments draw the first straight side and CloseFigure the
  // second.
  ConnectTo(PointF(x + width / 2, y + height / 2));
  ArcSegments(x, y, width, height, startAngle, sweepAngle);
  CloseFigure();
  return Ok;
}

Status GraphicsPath::AddPie(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle) {
  return AddPie(F(x), F(y), F(width), F(height), startAngle, sweepAngle);
}

Status GraphicsPath::AddPolygon(const PointF* points, INT count) {
  if (!points || count < 3) return Fail(InvalidParameter);
  return AddPoints(std::vector<PointF>(points, points + count), true);
}

Status GraphicsPath::AddPolygon(const Point* points, INT count) {
  if (!points || count < 3) return Fail(InvalidParameter);
  return AddPoints(ToFloat(points, count), true);
}

Status GraphicsPath::AddString(const WCHAR* text, INT length, const FontFamily* family, INT style,
                               REAL emSize, const RectF& layoutRect, const StringFormat* format) {
  if (!text || !family || emSize <= 0) return Fail(InvalidParameter);
  const std::wstring_view view(text, length < 0 ? std::wcslen(text) : static_cast<size_t>(length));
  // UnitWorld keeps emSize in the same units as the path's coordinates.
  const Font font(family, emSize, style, UnitWorld);
  PangoFontDescription* description = font.Describe();
  ScratchContext scratch;
  {
    platform::gdiplus::TextLayout layout(scratch.cr(), view, description, style, layoutRect, format,
                                         true);
    // Leaves the glyph outlines as the scratch context's current path, to be copied below. The
    // block ends the layout before its font description is freed.
    layout.AppendPath(scratch.cr());
  }
  pango_font_description_free(description);
  cairo_path_t* path = cairo_copy_path(scratch.cr());
  figureOpen_ = false;
  // cairo stores a path as one flat array: a header element, then its points. header.length counts
  // both, so it steps to the next header, and the points start at index 1.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* data = &path->data[i];
    auto point = [data](int k) {
      return PointF(static_cast<REAL>(data[k].point.x), static_cast<REAL>(data[k].point.y));
    };
    switch (data->header.type) {
      case CAIRO_PATH_MOVE_TO:
        // Finishes the previous contour before a new one begins, so glyph outlines are stored as
        // closed figures.
        CloseFigure();
        ConnectTo(point(1));
        break;
      case CAIRO_PATH_LINE_TO:
        ConnectTo(point(1));
        break;
      case CAIRO_PATH_CURVE_TO:
        CurveTo(point(1), point(2), point(3));
        break;
      case CAIRO_PATH_CLOSE_PATH:
        CloseFigure();
        break;
    }
  }
  CloseFigure();
  cairo_path_destroy(path);
  return Ok;
}

Status GraphicsPath::AddString(const WCHAR* text, INT length, const FontFamily* family, INT style,
                               REAL emSize, const PointF& origin, const StringFormat* format) {
  return AddString(text, length, family, style, emSize, RectF(origin.X, origin.Y, 0, 0), format);
}

Status GraphicsPath::Transform(const Matrix* matrix) {
  // No matrix means no change. GetBounds depends on this when its caller passes none.
  if (!matrix) return Ok;
  // All three slots are transformed whatever the kind; AppendTo reads only those the kind uses.
  for (Segment& segment : segments_) matrix->TransformPoints(segment.points, 3);
  // The current end point has to move along, or the next ConnectTo would compare against a stale
  // position and add or drop a joining line wrongly.
  matrix->TransformPoints(&last_, 1);
  return Ok;
}

void GraphicsPath::AppendTo(cairo_t* cr) const {
  // Discards whatever path the context held. Points go through the context's transform as they are
  // added, so callers set that up beforehand.
  cairo_new_path(cr);
  for (const Segment& s : segments_) {
    switch (s.kind) {
      case Kind::kMove:
        cairo_move_to(cr, s.points[0].X, s.points[0].Y);
        break;
      case Kind::kLine:
        cairo_line_to(cr, s.points[0].X, s.points[0].Y);
        break;
      case Kind::kCurve:
        cairo_curve_to(cr, s.points[0].X, s.points[0].Y, s.points[1].X, s.points[1].Y,
                       s.points[2].X, s.points[2].Y);
        break;
      case Kind::kClose:
        cairo_close_path(cr);
        break;
    }
  }
  // Stays on the context after return; callers that go on using it wrap this in a save and
  // restore.
  cairo_set_fill_rule(
      cr, fillMode_ == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
}

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen* pen) const {
  if (!bounds) return Fail(InvalidParameter);
  ScratchContext scratch;
  // Works on a copy, so the path itself is unchanged. The matrix is applied to the points and not
  // to the context, so it does not scale the pen's width.
  GraphicsPath transformed(*this);
  transformed.Transform(matrix);
  transformed.AppendTo(scratch.cr());
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (segments_.empty()) {
    *bounds = RectF();
    return Ok;
  }
  if (pen) {
    // The pen must be applied first, because the stroke extents depend on the line settings in the
    // context.
    pen->Apply(scratch.cr());
    cairo_stroke_extents(scratch.cr(), &x1, &y1, &x2, &y2);
  } else {
    cairo_path_extents(scratch.cr(), &x1, &y1, &x2, &y2);
  }
  *bounds = RectF(static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2 - x1),
                  static_cast<REAL>(y2 - y1));
  return Ok;
}

Status GraphicsPath::GetBounds(Rect* bounds, const Matrix* matrix, const Pen* pen) const {
  if (!bounds) return Fail(InvalidParameter);
  RectF exact;
  const Status status = GetBounds(&exact, matrix, pen);
  // Rounds outwards so the result encloses the exact bounds: X = 1.2 and width 3.5 end at 4.7,
  // giving left 1 and width 4.
  const INT left = static_cast<INT>(std::floor(exact.X));
  const INT top = static_cast<INT>(std::floor(exact.Y));
  *bounds = Rect(left, top, static_cast<INT>(std::ceil(exact.GetRight())) - left,
                 static_cast<INT>(std::ceil(exact.GetBottom())) - top);
  return status;
}

BOOL GraphicsPath::IsVisible(REAL x, REAL y, const Graphics*) const {
  ScratchContext scratch;
  AppendTo(scratch.cr());
  // Uses the fill rule set by AppendTo, so with the alternate mode a point inside two nested
  // figures counts as outside. Open figures are treated as closed, as in filling.
  return cairo_in_fill(scratch.cr(), x, y) ? TRUE : FALSE;
}

BOOL GraphicsPath::IsVisible(INT x, INT y, const Graphics* graphics) const {
  return IsVisible(F(x), F(y), graphics);
}

BOOL GraphicsPath::IsOutlineVisible(REAL x, REAL y, const Pen* pen, const Graphics*) const {
  if (!pen) {
    Fail(InvalidParameter);
    // FALSE here looks the same as a miss; only this case goes through Fail.
    return FALSE;
  }
  ScratchContext scratch;
  AppendTo(scratch.cr());
  pen->Apply(scratch.cr());
  return cairo_in_stroke(scratch.cr(), x, y) ? TRUE : FALSE;
}

BOOL GraphicsPath::IsOutlineVisible(INT x, INT y, const Pen* pen, const Graphics* graphics) const {
  return IsOutlineVisible(F(x), F(y), pen, graphics);
}

Status GraphicsPath::GetLastStatus() const {
  // Reading resets the status to Ok, so a failure is reported once.
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

}  // namespace Gdiplus
