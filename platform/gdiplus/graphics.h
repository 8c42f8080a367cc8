// A GDI+ drawing surface: on a device context (honouring its window origin and clip, as they
// are when the graphics is made) or on an image's active frame. Shapes, paths, images and
// text are drawn through cairo and Pango.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/gdi/gdi_types.h"
#include "platform/gdiplus/gdiplus_types.h"
#include "platform/gdiplus/matrix.h"

namespace platform::gdi {
class DcCanvas;
}

namespace Gdiplus {

class Brush;
class Font;
class GraphicsPath;
class Image;
class ImageAttributes;
class Pen;
class Region;
class StringFormat;

class Graphics {
 public:
  explicit Graphics(HDC hdc);
  explicit Graphics(Image* image);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  static Graphics* FromHDC(HDC hdc) { return new Graphics(hdc); }
  static Graphics* FromImage(Image* image) { return new Graphics(image); }

  Status SetSmoothingMode(SmoothingMode mode);
  SmoothingMode GetSmoothingMode() const { return smoothing_; }
  Status SetTextRenderingHint(TextRenderingHint hint);
  TextRenderingHint GetTextRenderingHint() const { return textHint_; }
  Status SetInterpolationMode(InterpolationMode mode);
  InterpolationMode GetInterpolationMode() const { return interpolation_; }

  Status SetTransform(const Matrix* matrix);
  Status ResetTransform();
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status GetTransform(Matrix* matrix) const;

  // Clips are in world coordinates; ResetClip returns to the device context's own clip.
  Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
  Status SetClip(const Rect& rect, CombineMode mode = CombineModeReplace);
  Status SetClip(const GraphicsPath* path, CombineMode mode = CombineModeReplace);
  Status SetClip(const Region* region, CombineMode mode = CombineModeReplace);
  Status ResetClip();

  Status Clear(const Color& color);
  Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
  Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);
  Status FillRectangle(const Brush* brush, const RectF& rect);
  Status FillRectangle(const Brush* brush, const Rect& rect);
  Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
  Status DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height);
  Status DrawRectangle(const Pen* pen, const Rect& rect);
  Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
  Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
  Status DrawBezier(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4,
                    REAL y4);
  Status DrawBezier(const Pen* pen, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4);
  Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
  Status DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height);
  // Angles in degrees, clockwise from the positive x axis on the y-down screen.
  Status DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                 REAL sweepAngle);
  Status DrawArc(const Pen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                 REAL sweepAngle);
  Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
  Status FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height);
  Status DrawPath(const Pen* pen, const GraphicsPath* path);
  Status FillPath(const Brush* brush, const GraphicsPath* path);

  Status DrawImage(Image* image, INT x, INT y);
  Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
  Status DrawImage(Image* image, const Rect& dest);
  Status DrawImage(Image* image, const RectF& dest);
  Status DrawImage(Image* image, const Rect& dest, INT sourceX, INT sourceY, INT sourceWidth,
                   INT sourceHeight, Unit unit, const ImageAttributes* attributes = nullptr);
  Status DrawImage(Image* image, const RectF& dest, REAL sourceX, REAL sourceY, REAL sourceWidth,
                   REAL sourceHeight, Unit unit, const ImageAttributes* attributes = nullptr);

  // length -1: up to the terminating NUL.
  Status DrawString(const WCHAR* text, INT length, const Font* font, const RectF& layoutRect,
                    const StringFormat* format, const Brush* brush);
  Status DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                    const StringFormat* format, const Brush* brush);
  Status DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                    const Brush* brush);
  Status MeasureString(const WCHAR* text, INT length, const Font* font, const RectF& layoutRect,
                       const StringFormat* format, RectF* bounds, INT* codepointsFitted = nullptr,
                       INT* linesFilled = nullptr) const;
  Status MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                       const StringFormat* format, RectF* bounds) const;
  Status MeasureString(const WCHAR* text, INT length, const Font* font, const SizeF& layoutArea,
                       const StringFormat* format, SizeF* size) const;

  Status GetLastStatus() const;

 private:
  // Shapes put pixel centres on whole coordinates, as GDI+ does; images and text are placed on
  // pixel edges.
  enum class Geometry { kShape, kRaster };
  // Saves the context and sets the world transform and smoothing for one drawing call; false
  // (with the status recorded) when there is nothing to draw on.
  bool Begin(Geometry geometry) const;
  void End() const;
  Status Record(Status status) const;
  Status StrokeCurrentPath(const Pen* pen) const;
  Status FillCurrentPath(const Brush* brush) const;
  Status ClipToCurrentPath(CombineMode mode);

  std::unique_ptr<platform::gdi::DcCanvas> canvas_;
  cairo_t* cr_ = nullptr;
  Matrix world_;
  SmoothingMode smoothing_ = SmoothingModeNone;
  TextRenderingHint textHint_ = TextRenderingHintSystemDefault;
  InterpolationMode interpolation_ = InterpolationModeBilinear;
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
