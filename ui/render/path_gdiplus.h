// A path over a GDI+ path, in integer coordinates.
#pragma once

#include <memory>

#include "platform/gdiplus/gdiplus.h"
#include "ui/render/i_path.h"

namespace ui {

// Owns one GDI+ path and the last failure met while changing or measuring it. Building calls
// return nothing, so callers learn of trouble through last_status.
class Path_Gdiplus : public IPath {
 public:
  Path_Gdiplus();

  std::unique_ptr<IPath> Clone() override;
  void Reset() override;
  void SetFillMode(int mode) override;
  int GetFillMode() override;
  void StartFigure() override;
  void CloseFigure() override;
  void AddLine(int x1, int y1, int x2, int y2) override;
  void AddLines(const POINT* points, int count) override;
  void AddBezier(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void AddCurve(const POINT* points, int count) override;
  void AddRect(const RECT& rect) override;
  void AddRect(int left, int top, int right, int bottom) override;
  void AddEllipse(const RECT& rect) override;
  void AddEllipse(int left, int top, int right, int bottom) override;
  void AddArc(int x, int y, int width, int height, float startAngle, float sweepAngle) override;
  void AddPie(int x, int y, int width, int height, float startAngle, float sweepAngle) override;
  void AddPolygon(const POINT* points, int count) override;
  RECT GetBounds(const IPen* pen) override;
  bool ContainsPoint(int x, int y) override;
  // A missing pen counts as a one-pixel pen of no colour.
  bool StrokeContainsPoint(int x, int y, const IPen* pen) override;
  void Transform(const IMatrix* matrix) override;

  // The pointer refers to the member itself: it stays owned here, lives as long as this object,
  // and shows later changes.
  const Gdiplus::GraphicsPath* GetPath() const { return &path_; }
  Gdiplus::Status last_status() const { return lastStatus_; }

 private:
  // Records failures only; an Ok is dropped.
  void Keep(Gdiplus::Status status);

  Gdiplus::GraphicsPath path_;
  // Once a failure is stored it is not cleared: Reset empties the path but does not set this back
  // to Ok.
  Gdiplus::Status lastStatus_ = Gdiplus::Ok;
};

}  // namespace ui
