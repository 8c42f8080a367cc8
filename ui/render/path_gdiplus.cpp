/*
 * Builds and queries a GDI+ path from integer coordinates. Win32 point arrays are copied into GDI+
 * points, and edge-based rectangles become position and size, before the call goes to the wrapped
 * path. Building calls pass their status through Keep, while the hit tests and GetFillMode return
 * their answer directly. Pens and matrices arrive as interfaces and are cast back to the GDI+
 * classes, whose native objects the path needs.
 */
#include "ui/render/path_gdiplus.h"

#include <vector>

#include "ui/render/matrix_gdiplus.h"
#include "ui/render/pen_gdiplus.h"

namespace ui {

namespace {

// A null array or a count of zero or less gives an empty list, so the GDI+ call then gets a count
// of 0.
std::vector<Gdiplus::Point> ToPoints(const POINT* points, int count) {
  std::vector<Gdiplus::Point> out;
  for (int i = 0; points && i < count; ++i) out.emplace_back(points[i].x, points[i].y);
  return out;
}

}  // namespace

Path_Gdiplus::Path_Gdiplus() : path_(Gdiplus::FillModeAlternate) {}

void Path_Gdiplus::Keep(Gdiplus::Status status) {
  // Ok never overwrites a stored failure, so one check after a run of calls shows whether any
  // failed; a later failure replaces an earlier one.
  if (status != Gdiplus::Ok) lastStatus_ = status;
}

std::unique_ptr<IPath> Path_Gdiplus::Clone() {
  // The clone's status starts at Ok even when this object holds a failure.
  auto clone = std::make_unique<Path_Gdiplus>();
  clone->path_ = path_;
  return clone;
}

void Path_Gdiplus::Reset() { Keep(path_.Reset()); }

void Path_Gdiplus::SetFillMode(int mode) {
  Keep(path_.SetFillMode(static_cast<Gdiplus::FillMode>(mode)));
}

int Path_Gdiplus::GetFillMode() { return path_.GetFillMode(); }

void Path_Gdiplus::StartFigure() { Keep(path_.StartFigure()); }

void Path_Gdiplus::CloseFigure() { Keep(path_.CloseFigure()); }

void Path_Gdiplus::AddLine(int x1, int y1, int x2, int y2) { Keep(path_.AddLine(x1, y1, x2, y2)); }

void Path_Gdiplus::AddLines(const POINT* points, int count) {
  const std::vector<Gdiplus::Point> copied = ToPoints(points, count);
  Keep(path_.AddLines(copied.data(), static_cast<INT>(copied.size())));
}

void Path_Gdiplus::AddBezier(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Keep(path_.AddBezier(x1, y1, x2, y2, x3, y3, x4, y4));
}

void Path_Gdiplus::AddCurve(const POINT* points, int count) {
  const std::vector<Gdiplus::Point> copied = ToPoints(points, count);
  Keep(path_.AddCurve(copied.data(), static_cast<INT>(copied.size())));
}

void Path_Gdiplus::AddRect(const RECT& rect) {
  AddRect(rect.left, rect.top, rect.right, rect.bottom);
}

void Path_Gdiplus::AddRect(int left, int top, int right, int bottom) {
  // GDI+ takes a width and height here: left 10 and right 30 become x 10 and width 20.
  Keep(path_.AddRectangle(Gdiplus::Rect(left, top, right - left, bottom - top)));
}

void Path_Gdiplus::AddEllipse(const RECT& rect) {
  AddEllipse(rect.left, rect.top, rect.right, rect.bottom);
}

void Path_Gdiplus::AddEllipse(int left, int top, int right, int bottom) {
  Keep(path_.AddEllipse(left, top, right - left, bottom - top));
}

void Path_Gdiplus::AddArc(int x, int y, int width, int height, float startAngle, float sweepAngle) {
  Keep(path_.AddArc(x, y, width, height, startAngle, sweepAngle));
}

void Path_Gdiplus::AddPie(int x, int y, int width, int height, float startAngle, float sweepAngle) {
  Keep(path_.AddPie(x, y, width, height, startAngle, sweepAngle));
}

void Path_Gdiplus::AddPolygon(const POINT* points, int count) {
  const std::vector<Gdiplus::Point> copied = ToPoints(points, count);
  Keep(path_.AddPolygon(copied.data(), static_cast<INT>(copied.size())));
}

RECT Path_Gdiplus::GetBounds(const IPen* pen) {
  // The cast gives null for a null pen or one of another class, and the bounds are then not
  // widened.
  const auto* gdiplusPen = dynamic_cast<const Pen_GdiPlus*>(pen);
  Gdiplus::Rect bounds;
  Keep(path_.GetBounds(&bounds, nullptr, gdiplusPen ? gdiplusPen->GetPen() : nullptr));
  return {bounds.X, bounds.Y, bounds.X + bounds.Width, bounds.Y + bounds.Height};
}

bool Path_Gdiplus::ContainsPoint(int x, int y) { return path_.IsVisible(x, y) != FALSE; }

bool Path_Gdiplus::StrokeContainsPoint(int x, int y, const IPen* pen) {
  const auto* gdiplusPen = dynamic_cast<const Pen_GdiPlus*>(pen);
  const Gdiplus::Pen thin(Gdiplus::Color(0), 1);
  return path_.IsOutlineVisible(x, y, gdiplusPen ? gdiplusPen->GetPen() : &thin) != FALSE;
}

void Path_Gdiplus::Transform(const IMatrix* matrix) {
  const auto* gdiplusMatrix = dynamic_cast<const Matrix_Gdiplus*>(matrix);
  // A null matrix or one of another class leaves both path and status unchanged.
  if (gdiplusMatrix) Keep(path_.Transform(gdiplusMatrix->GetMatrix()));
}

}  // namespace ui
