/*
 * Carries out GDI+ drawing calls with cairo and Pango on a context owned by a DcCanvas. The
 * constructors save that context once, and clips live on this base level: replacing or resetting a
 * clip restores it and saves again. A drawing call enters through Begin, which saves a further
 * level and applies the world transform and smoothing, then leaves through End, often from inside
 * FillCurrentPath or StrokeCurrentPath. Integer and Rect overloads convert and forward to the
 * floating-point ones. Settings are only stored until the next call that uses them, and failures
 * stay in lastStatus_ until GetLastStatus reads them.
 */
#include "platform/gdiplus/graphics.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string_view>

#include "platform/gdi/dc_canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/scaled_paint.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics_path.h"
#include "platform/gdiplus/image.h"
#include "platform/gdiplus/image_attributes.h"
#include "platform/gdiplus/pen.h"
#include "platform/gdiplus/region.h"
#include "platform/gdiplus/text_layout.h"

namespace Gdiplus {

namespace {

// REAL is single precision, so whole numbers are exact only up to 16777216; 16777217 becomes
// 16777216.
REAL F(INT value) { return static_cast<REAL>(value); }

// Every negative length, not just -1, reads up to the terminating NUL; otherwise length is taken
// as given. Null text gives an empty view. The view borrows the caller's buffer, which has to
// outlive it.
std::wstring_view TextOf(const WCHAR* text, INT length) {
  if (!text) return {};
  return std::wstring_view(text, length < 0 ? std::wcslen(text) : static_cast<size_t>(length));
}

// A copy of the source rectangle with every pixel passed through the colour matrix.
platform::Surface Recolour(const platform::Surface& pixels, const ColorMatrix& m) {
  platform::Surface out = pixels;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const uint32_t p = out.PixelAt(x, y);
      // Pixels hold colour already multiplied by alpha, while the matrix works on plain colour, so
      // each channel is divided by alpha first. For 0x80400000 alpha is 128/255 and red 64/255,
      // giving a plain red of 0.5. Fully transparent pixels enter as 0, which avoids dividing by
      // zero.
      const double a = (p >> 24) / 255.0;
      const double in[4] = {a > 0 ? ((p >> 16) & 0xFF) / 255.0 / a : 0,
                            a > 0 ? ((p >> 8) & 0xFF) / 255.0 / a : 0,
                            a > 0 ? (p & 0xFF) / 255.0 / a : 0, a};
      double result[4];
      for (int c = 0; c < 4; ++c) {
        // Row 4 is the constant added to each output channel; rows 0 to 3 weight the input red,
        // green, blue and alpha. Clamping waits for the full sum, so a large term can still be
        // offset by a negative one.
        double v = m.m[4][c];
        for (int k = 0; k < 4; ++k) v += in[k] * m.m[k][c];
        result[c] = std::clamp(v, 0.0, 1.0);
      }
      // Multiplies by the new alpha in result[3], so the loop above must have finished all four
      // channels. With an identity matrix the red of 0.5 at alpha 128/255 goes back to 64.
      auto channel = [&](int c) {
        return static_cast<uint32_t>(std::lround(result[c] * result[3] * 255));
      };
      out.SetPixel(x, y,
                   (static_cast<uint32_t>(std::lround(result[3] * 255)) << 24) |
                       (channel(0) << 16) | (channel(1) << 8) | channel(2));
    }
  }
  return out;
}

// The system default hint counts as antialiased too; only the two single-bit hints turn it off.
bool Antialiased(TextRenderingHint hint) {
  return hint != TextRenderingHintSingleBitPerPixel &&
         hint != TextRenderingHintSingleBitPerPixelGridFit;
}

}  // namespace

Graphics::Graphics(HDC hdc) {
  const platform::gdi::DeviceContext* dc = platform::gdi::DeviceContext::FromHandle(hdc);
  if (dc) canvas_ = std::make_unique<platform::gdi::DcCanvas>(*dc);
  cr_ = canvas_ ? canvas_->cr() : nullptr;
  if (cr_) {
    // This save is the base level. Clips are set on top of it, so one restore gets back to the
    // clip the canvas came with.
    cairo_save(cr_);
  } else {
    lastStatus_ = InvalidParameter;
  }
}

Graphics::Graphics(Image* image) {
  // A null image and an image without current pixels end the same way: cr_ stays null, and drawing
  // calls then report InvalidParameter.
  platform::Surface* pixels = image ? image->CurrentPixels() : nullptr;
  if (pixels) canvas_ = std::make_unique<platform::gdi::DcCanvas>(*pixels);
  cr_ = canvas_ ? canvas_->cr() : nullptr;
  if (cr_) {
    cairo_save(cr_);
  } else {
    lastStatus_ = InvalidParameter;
  }
}

Graphics::~Graphics() {
  // Balances the constructor's save. canvas_ is destroyed only after this body has run, so cr_ is
  // still valid here.
  if (cr_) cairo_restore(cr_);
}

// Ok never overwrites a stored failure, so a later success does not hide an earlier error.
// lastStatus_ is mutable to let const methods report through here.
Status Graphics::Record(Status status) const {
  if (status != Ok) lastStatus_ = status;
  return status;
}

Status Graphics::GetLastStatus() const {
  // Reading clears the status, so a second call in a row returns Ok.
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

Status Graphics::SetSmoothingMode(SmoothingMode mode) {
  // A rejected value leaves the previous mode in force.
  if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias) return Record(InvalidParameter);
  smoothing_ = mode;
  return Ok;
}

Status Graphics::SetTextRenderingHint(TextRenderingHint hint) {
  if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit) {
    return Record(InvalidParameter);
  }
  textHint_ = hint;
  return Ok;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode) {
  if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic) {
    return Record(InvalidParameter);
  }
  interpolation_ = mode;
  return Ok;
}

Status Graphics::SetTransform(const Matrix* matrix) {
  if (!matrix) return Record(InvalidParameter);
  // cairo is not touched here. Begin applies world_ afresh each time, so a new transform affects
  // later drawing only.
  world_ = *matrix;
  return Ok;
}

Status Graphics::ResetTransform() { return world_.Reset(); }

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  return Record(world_.Translate(dx, dy, order));
}

Status Graphics::GetTransform(Matrix* matrix) const {
  if (!matrix) return Record(InvalidParameter);
  *matrix = world_;
  return Ok;
}

// Each true result must be matched by exactly one End. On false nothing was saved, and calling End
// would pop the base level.
bool Graphics::Begin(Geometry geometry) const {
  if (!cr_) {
    Record(InvalidParameter);
    return false;
  }
  cairo_save(cr_);
  // GDI+ puts pixel centres on whole coordinates; cairo on halves.
  if (geometry == Geometry::kShape) cairo_translate(cr_, 0.5, 0.5);
  // cairo applies the transform added last to a point first, so the half-pixel shift comes after
  // the world transform and is not scaled by it. With a world scale of 2, a shape's x = 10 becomes
  // 20 and then 20.5.
  cairo_transform(cr_, &world_.cairo());
  const bool smooth =
      smoothing_ == SmoothingModeAntiAlias || smoothing_ == SmoothingModeHighQuality;
  cairo_set_antialias(cr_, smooth ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  return true;
}

void Graphics::End() const { cairo_restore(cr_); }

// Expects cr_ to be non-null, at the base level, and holding the path to clip to.
Status Graphics::ClipToCurrentPath(CombineMode mode) {
  if (mode != CombineModeReplace && mode != CombineModeIntersect) {
    // The current path is not part of what cairo saves and restores. Left in place, it would be
    // joined to the next shape drawn.
    cairo_new_path(cr_);
    return Record(NotImplemented);
  }
  cairo_path_t* path = cairo_copy_path(cr_);
  // The fill rule does belong to the saved state, so the restore below would lose it; it is read
  // here and set again before clipping.
  const cairo_fill_rule_t rule = cairo_get_fill_rule(cr_);
  if (mode == CombineModeReplace) {
    // Drops every clip set since construction. The save that follows puts the base level back for
    // the destructor and the next replacement.
    cairo_restore(cr_);
    cairo_save(cr_);
  }
  cairo_new_path(cr_);
  cairo_append_path(cr_, path);
  cairo_path_destroy(path);
  cairo_set_fill_rule(cr_, rule);
  // cairo_clip intersects with the clip in force, which is all that CombineModeIntersect needs.
  // After the restore above, the same call gives a replacement bounded by the canvas's own clip.
  // It also consumes the path.
  cairo_clip(cr_);
  return Ok;
}

Status Graphics::SetClip(const RectF& rect, CombineMode mode) {
  GraphicsPath path;
  // A rectangle with no width or height adds no segments. The clip path is then empty and shuts
  // out all drawing until the clip is replaced or reset.
  path.AddRectangle(rect);
  return SetClip(&path, mode);
}

Status Graphics::SetClip(const Rect& rect, CombineMode mode) {
  return SetClip(RectF(F(rect.X), F(rect.Y), F(rect.Width), F(rect.Height)), mode);
}

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) {
  // cr_ is checked here because ClipToCurrentPath uses it unchecked.
  if (!path || !cr_) return Record(InvalidParameter);
  // The path is built in world space and kept by cairo in device space.
  cairo_save(cr_);
  cairo_transform(cr_, &world_.cairo());
  path->AppendTo(cr_);
  cairo_path_t* devicePath = cairo_copy_path(cr_);
  const cairo_fill_rule_t rule = cairo_get_fill_rule(cr_);
  cairo_restore(cr_);
  cairo_new_path(cr_);
  cairo_append_path(cr_, devicePath);
  cairo_path_destroy(devicePath);
  cairo_set_fill_rule(cr_, rule);
  return ClipToCurrentPath(mode);
}

Status Graphics::SetClip(const Region* region, CombineMode mode) {
  if (!region || !cr_) return Record(InvalidParameter);
  // The mode is tested before anything is restored, so an unsupported one leaves the current clip
  // as it was.
  if (mode != CombineModeReplace && mode != CombineModeIntersect) return Record(NotImplemented);
  if (mode == CombineModeReplace) {
    cairo_restore(cr_);
    cairo_save(cr_);
  }
  // Clips must be set on the base level (a restore would drop them): transform and untransform.
  cairo_matrix_t base;
  cairo_get_matrix(cr_, &base);
  cairo_transform(cr_, &world_.cairo());
  region->ClipTo(cr_);
  cairo_set_matrix(cr_, &base);
  return Ok;
}

Status Graphics::ResetClip() {
  if (!cr_) return Record(InvalidParameter);
  // The canvas's own clip lies below the saved level and survives. The new save keeps the
  // destructor's restore matched.
  cairo_restore(cr_);
  cairo_save(cr_);
  return Ok;
}

Status Graphics::Clear(const Color& color) {
  if (!Begin(Geometry::kRaster)) return lastStatus_;
  // SOURCE overwrites the pixels, alpha included. With cairo's default operator a translucent
  // colour would blend with the old content and a transparent one would change nothing.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr_, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                        color.GetA() / 255.0);
  // Paints everything inside the clip, so the world transform has no bearing on the area covered.
  cairo_paint(cr_);
  End();
  return Ok;
}

// Finishes a call started by Begin: whichever way it returns, the path is gone and End has run, so
// callers must not call End themselves.
Status Graphics::FillCurrentPath(const Brush* brush) const {
  cairo_pattern_t* pattern = brush ? brush->CreatePattern() : nullptr;
  if (!pattern) {
    cairo_new_path(cr_);
    End();
    return Record(InvalidParameter);
  }
  // cairo ties a pattern to the transform in force at this moment, so the brush follows the world
  // transform along with the shape.
  cairo_set_source(cr_, pattern);
  cairo_fill(cr_);
  // The context holds its own reference to the source, so ours can go before End.
  cairo_pattern_destroy(pattern);
  End();
  return Ok;
}

// The stroking counterpart of FillCurrentPath, with the same duty to clear the path and call End
// on failure.
Status Graphics::StrokeCurrentPath(const Pen* pen) const {
  if (!pen) {
    cairo_new_path(cr_);
    End();
    return Record(InvalidParameter);
  }
  pen->Apply(cr_);
  // cairo shapes the line with the transform in force while stroking, so this has to come before
  // End.
  cairo_stroke(cr_);
  End();
  return Ok;
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
  // Begin has just recorded its failure, so lastStatus_ is this call's own result.
  if (!Begin(Geometry::kShape)) return lastStatus_;
  cairo_rectangle(cr_, x, y, width, height);
  return FillCurrentPath(brush);
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height) {
  return FillRectangle(brush, F(x), F(y), F(width), F(height));
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) {
  return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect) {
  // The INT members select the integer overload, which does the conversion.
  return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
  if (!Begin(Geometry::kShape)) return lastStatus_;
  // The outline runs through pixel centres. With no transform and a pen one unit wide, width 10 at
  // x = 0 puts the sides at 0.5 and 10.5, touching pixel columns 0 and 10, eleven columns in all.
  cairo_rectangle(cr_, x, y, width, height);
  return StrokeCurrentPath(pen);
}

Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height) {
  return DrawRectangle(pen, F(x), F(y), F(width), F(height));
}

Status Graphics::DrawRectangle(const Pen* pen, const Rect& rect) {
  return DrawRectangle(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  if (!Begin(Geometry::kShape)) return lastStatus_;
  cairo_move_to(cr_, x1, y1);
  cairo_line_to(cr_, x2, y2);
  return StrokeCurrentPath(pen);
}

Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2) {
  return DrawLine(pen, F(x1), F(y1), F(x2), F(y2));
}

Status Graphics::DrawBezier(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3,
                            REAL x4, REAL y4) {
  if (!Begin(Geometry::kShape)) return lastStatus_;
  cairo_move_to(cr_, x1, y1);
  cairo_curve_to(cr_, x2, y2, x3, y3, x4, y4);
  return StrokeCurrentPath(pen);
}

Status Graphics::DrawBezier(const Pen* pen, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4,
                            INT y4) {
  return DrawBezier(pen, F(x1), F(y1), F(x2), F(y2), F(x3), F(y3), F(x4), F(y4));
}

Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
  GraphicsPath path;
  path.AddEllipse(x, y, width, height);
  return DrawPath(pen, &path);
}

Status Graphics::DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height) {
  return DrawEllipse(pen, F(x), F(y), F(width), F(height));
}

Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                         REAL sweepAngle) {
  GraphicsPath path;
  // The temporary path disappears with its own status, so the failure is recorded again on this
  // object.
  if (path.AddArc(x, y, width, height, startAngle, sweepAngle) != Ok) {
    return Record(InvalidParameter);
  }
  return DrawPath(pen, &path);
}

Status Graphics::DrawArc(const Pen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                         REAL sweepAngle) {
  return DrawArc(pen, F(x), F(y), F(width), F(height), startAngle, sweepAngle);
}

Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
  GraphicsPath path;
  path.AddEllipse(x, y, width, height);
  return FillPath(brush, &path);
}

Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height) {
  return FillEllipse(brush, F(x), F(y), F(width), F(height));
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
  if (!path) return Record(InvalidParameter);
  if (!Begin(Geometry::kShape)) return lastStatus_;
  // AppendTo also sets the fill rule; doing it between Begin and End keeps that from leaking into
  // later calls.
  path->AppendTo(cr_);
  return StrokeCurrentPath(pen);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
  if (!path) return Record(InvalidParameter);
  if (!Begin(Geometry::kShape)) return lastStatus_;
  path->AppendTo(cr_);
  return FillCurrentPath(brush);
}

Status Graphics::DrawImage(Image* image, INT x, INT y) {
  // Must precede the size queries below, which dereference image.
  if (!image) return Record(InvalidParameter);
  return DrawImage(
      image, Rect(x, y, static_cast<INT>(image->GetWidth()), static_cast<INT>(image->GetHeight())));
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height) {
  return DrawImage(image, Rect(x, y, width, height));
}

Status Graphics::DrawImage(Image* image, const Rect& dest) {
  return DrawImage(image, RectF(F(dest.X), F(dest.Y), F(dest.Width), F(dest.Height)));
}

Status Graphics::DrawImage(Image* image, const RectF& dest) {
  if (!image) return Record(InvalidParameter);
  return DrawImage(image, dest, 0, 0, F(static_cast<INT>(image->GetWidth())),
                   F(static_cast<INT>(image->GetHeight())), UnitPixel, nullptr);
}

Status Graphics::DrawImage(Image* image, const Rect& dest, INT sourceX, INT sourceY,
                           INT sourceWidth, INT sourceHeight, Unit unit,
                           const ImageAttributes* attributes) {
  return DrawImage(image, RectF(F(dest.X), F(dest.Y), F(dest.Width), F(dest.Height)), F(sourceX),
                   F(sourceY), F(sourceWidth), F(sourceHeight), unit, attributes);
}

Status Graphics::DrawImage(Image* image, const RectF& dest, REAL sourceX, REAL sourceY,
                           REAL sourceWidth, REAL sourceHeight, Unit unit,
                           const ImageAttributes* attributes) {
  const platform::Surface* pixels = image ? image->CurrentPixels() : nullptr;
  if (!pixels || unit != UnitPixel) return Record(InvalidParameter);
  // An empty or negative rectangle on either side is a successful call that draws nothing, so
  // negative sizes do not mirror the image.
  if (dest.Width <= 0 || dest.Height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return Ok;
  // Holds a plain opacity if that is all the attributes ask for, and 1.0 without attributes. It is
  // empty only when attributes exist but need the full matrix, which is why the branch below may
  // dereference them.
  const std::optional<double> alpha = attributes ? attributes->PureAlphaScale() : 1.0;
  platform::Surface recoloured;
  platform::Surface& source = const_cast<platform::Surface&>(*pixels);
  platform::Surface* from = &source;
  if (!alpha) {
    // The image is recoloured at full size, so the source coordinates still apply. recoloured is
    // declared outside this branch because from points to it until painting is done.
    recoloured = Recolour(source, *attributes->matrix());
    from = &recoloured;
  }
  if (!Begin(Geometry::kRaster)) return lastStatus_;
  cairo_surface_t* surface = platform::gdi::DcCanvas::Wrap(*from);
  // Nearest neighbour is the one mode told apart; the others all pass true. Opacity is clamped to
  // 0 to 1, and is 1 after recolouring because the matrix has already dealt with alpha.
  platform::gdi::PaintScaled(cr_, surface, {sourceX, sourceY, sourceWidth, sourceHeight},
                             {dest.X, dest.Y, dest.Width, dest.Height},
                             interpolation_ != InterpolationModeNearestNeighbor,
                             alpha ? std::clamp(*alpha, 0.0, 1.0) : 1.0);
  cairo_surface_destroy(surface);
  End();
  return Ok;
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font,
                            const RectF& layoutRect, const StringFormat* format,
                            const Brush* brush) {
  if (!text || !font || !brush) return Record(InvalidParameter);
  // Created before Begin, so a brush that yields no pattern can return without a saved level to
  // undo. In exchange, a failed Begin has to release the pattern.
  cairo_pattern_t* pattern = brush->CreatePattern();
  if (!pattern) return Record(InvalidParameter);
  if (!Begin(Geometry::kRaster)) {
    cairo_pattern_destroy(pattern);
    return lastStatus_;
  }
  PangoFontDescription* description = font->Describe();
  {
    // The inner block ends the layout's life before the description it was given is freed and
    // before End restores the context.
    platform::gdiplus::TextLayout layout(cr_, TextOf(text, length), description, font->GetStyle(),
                                         layoutRect, format, Antialiased(textHint_));
    cairo_set_source(cr_, pattern);
    layout.Show(cr_);
  }
  pango_font_description_free(description);
  cairo_pattern_destroy(pattern);
  End();
  return Ok;
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                            const StringFormat* format, const Brush* brush) {
  // The zero-sized rectangle carries only the origin.
  return DrawString(text, length, font, RectF(origin.X, origin.Y, 0, 0), format, brush);
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                            const Brush* brush) {
  return DrawString(text, length, font, origin, nullptr, brush);
}

Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font,
                               const RectF& layoutRect, const StringFormat* format, RectF* bounds,
                               INT* codepointsFitted, INT* linesFilled) const {
  if (!text || !font || !bounds) return Record(InvalidParameter);
  // Measuring needs no pixels: a scratch context serves a graphics without a surface too.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  // Applies the same world transform that DrawString lays its text out under.
  cairo_transform(cr, &world_.cairo());
  PangoFontDescription* description = font->Describe();
  const std::wstring_view view = TextOf(text, length);
  {
    platform::gdiplus::TextLayout layout(cr, view, description, font->GetStyle(), layoutRect,
                                         format, Antialiased(textHint_));
    *bounds = layout.Bounds();
    if (linesFilled) *linesFilled = layout.LineCount();
    if (codepointsFitted) *codepointsFitted = static_cast<INT>(view.size());
  }
  pango_font_description_free(description);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return Ok;
}

Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font,
                               const PointF& origin, const StringFormat* format,
                               RectF* bounds) const {
  return MeasureString(text, length, font, RectF(origin.X, origin.Y, 0, 0), format, bounds);
}

Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font,
                               const SizeF& layoutArea, const StringFormat* format,
                               SizeF* size) const {
  if (!size) return Record(InvalidParameter);
  RectF bounds;
  // On failure bounds keeps its initial value, and size is still written from it.
  const Status status = MeasureString(
      text, length, font, RectF(0, 0, layoutArea.Width, layoutArea.Height), format, &bounds);
  *size = SizeF(bounds.Width, bounds.Height);
  return status;
}

}  // namespace Gdiplus
