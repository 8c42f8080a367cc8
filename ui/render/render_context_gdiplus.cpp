#include "ui/render/render_context_gdiplus.h"

#include "platform/gdi/gdi.h"
#include "ui/render/brush_gdiplus.h"
#include "ui/render/i_text_effect.h"
#include "ui/render/nine_grid.h"
#include "ui/render/path_gdiplus.h"
#include "ui/render/pen_gdiplus.h"
#include "ui/render/render_resources.h"

namespace ui {

namespace {

bool textAntiAlias = false;  // UI thread only

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

Gdiplus::Rect ToRect(const RECT& r) { return Gdiplus::Rect(r.left, r.top, Width(r), Height(r)); }

Gdiplus::RectF ToRectF(const RECT& r) {
  return Gdiplus::RectF(static_cast<Gdiplus::REAL>(r.left), static_cast<Gdiplus::REAL>(r.top),
                        static_cast<Gdiplus::REAL>(Width(r)),
                        static_cast<Gdiplus::REAL>(Height(r)));
}

Gdiplus::Pen MakePen(DWORD color, int width) {
  return Gdiplus::Pen(Gdiplus::Color(color), static_cast<Gdiplus::REAL>(width));
}

}  // namespace

RenderContext_GdiPlus::RenderContext_GdiPlus() : dc_(CreateCompatibleDC(nullptr)) {}

RenderContext_GdiPlus::~RenderContext_GdiPlus() {
  if (previousBitmap_) SelectObject(dc_, previousBitmap_);
  DeleteDC(dc_);
  // bitmap_ frees the DIB, now that no DC holds it.
}

void RenderContext_GdiPlus::SetTextAntiAlias(bool on) { textAntiAlias = on; }

bool RenderContext_GdiPlus::IsTextAntiAlias() { return textAntiAlias; }

bool RenderContext_GdiPlus::Resize(int width, int height, bool flipBitmap) {
  if (width == bitmap_.GetWidth() && height == bitmap_.GetHeight()) return false;
  if (previousBitmap_) {
    SelectObject(dc_, previousBitmap_);
    previousBitmap_ = nullptr;
  }
  const bool made = bitmap_.Init(dc_, width, height, flipBitmap);
  if (made) previousBitmap_ = SelectObject(dc_, bitmap_.GetBitmap());
  return made;
}

void RenderContext_GdiPlus::Clear() { bitmap_.Clear(); }

std::unique_ptr<IRenderContext> RenderContext_GdiPlus::Clone() {
  auto clone = std::make_unique<RenderContext_GdiPlus>();
  clone->Resize(GetWidth(), GetHeight(), true);
  ::BitBlt(clone->GetDC(), 0, 0, GetWidth(), GetHeight(), dc_, 0, 0, SRCCOPY);
  return clone;
}

HBITMAP RenderContext_GdiPlus::DetachBitmap() {
  if (!bitmap_.GetBitmap()) return nullptr;
  SelectObject(dc_, previousBitmap_);
  previousBitmap_ = nullptr;
  return bitmap_.DetachBitmap();
}

BYTE* RenderContext_GdiPlus::GetBits() { return bitmap_.GetBits(); }
int RenderContext_GdiPlus::GetWidth() { return bitmap_.GetWidth(); }
int RenderContext_GdiPlus::GetHeight() { return bitmap_.GetHeight(); }

void RenderContext_GdiPlus::ClearAlpha(const RECT& rect, int alpha) {
  bitmap_.ClearAlpha(rect, alpha);
}

void RenderContext_GdiPlus::RestoreAlpha(const RECT& rect, const RECT& paddingRect, int alpha) {
  bitmap_.RestoreAlpha(rect, paddingRect, alpha);
}

bool RenderContext_GdiPlus::SetRenderTransparent(bool transparent) {
  const bool previous = transparent_;
  transparent_ = transparent;
  return previous;
}

int RenderContext_GdiPlus::Save() { return saved_ = SaveDC(dc_); }

void RenderContext_GdiPlus::Restore() { RestoreDC(dc_, saved_); }

POINT RenderContext_GdiPlus::OffsetWindowOrg(POINT offset) {
  POINT old{};
  GetWindowOrgEx(dc_, &old);
  SetWindowOrgEx(dc_, old.x + offset.x, old.y + offset.y, nullptr);
  return old;
}

POINT RenderContext_GdiPlus::SetWindowOrg(POINT origin) {
  POINT old{};
  SetWindowOrgEx(dc_, origin.x, origin.y, &old);
  return old;
}

POINT RenderContext_GdiPlus::GetWindowOrg() const {
  POINT origin{};
  GetWindowOrgEx(dc_, &origin);
  return origin;
}

void RenderContext_GdiPlus::SetClip(const RECT& rect) { clip_.CreateClip(dc_, rect); }

void RenderContext_GdiPlus::SetRoundClip(const RECT& rect, int width, int height) {
  clip_.CreateRoundClip(dc_, rect, width, height);
}

void RenderContext_GdiPlus::ClearClip() { clip_.ClearClip(dc_); }

void RenderContext_GdiPlus::BitBlt(int x, int y, int width, int height, HDC sourceDc, int sourceX,
                                   int sourceY, DWORD rasterOperation) {
  ::BitBlt(dc_, x, y, width, height, sourceDc, sourceX, sourceY, rasterOperation);
}

bool RenderContext_GdiPlus::AlphaBlend(int x, int y, int width, int height, HDC sourceDc,
                                       int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                                       BYTE alpha) {
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
  return ::AlphaBlend(dc_, x, y, width, height, sourceDc, sourceX, sourceY, sourceWidth,
                      sourceHeight, blend) != FALSE;
}

RECT RenderContext_GdiPlus::ScaledCorners(const RECT& corners) const {
  IRenderResources* resources = GetRenderResources();
  return resources ? resources->ScaleRect(corners) : corners;
}

void RenderContext_GdiPlus::DrawGdiPiece(HDC sourceDc, bool hasAlphaChannel, const RECT& dest,
                                         const RECT& source, BYTE alpha) {
  const bool sameSize = Width(dest) == Width(source) && Height(dest) == Height(source);
  if (!transparent_ && !hasAlphaChannel && alpha == 255 && !sameSize) {
    ::StretchBlt(dc_, dest.left, dest.top, Width(dest), Height(dest), sourceDc, source.left,
                 source.top, Width(source), Height(source), SRCCOPY);
  } else {
    AlphaBlend(dest.left, dest.top, Width(dest), Height(dest), sourceDc, source.left, source.top,
               Width(source), Height(source), alpha);
  }
}

void RenderContext_GdiPlus::DrawImage(const RECT& paintRect, HBITMAP bitmap, bool hasAlphaChannel,
                                      const RECT& destRect, const RECT& sourceRect,
                                      const RECT& corners, BYTE alpha, bool xTiled, bool yTiled) {
  if (!bitmap || !NineGrid::Intersects(destRect, paintRect)) return;
  HDC sourceDc = CreateCompatibleDC(dc_);
  HGDIOBJ previous = SelectObject(sourceDc, bitmap);
  const int previousMode = SetStretchBltMode(dc_, HALFTONE);
  for (const NineGridPiece& piece : NineGrid::Layout(paintRect, destRect, sourceRect, corners,
                                                     ScaledCorners(corners), xTiled, yTiled)) {
    DrawGdiPiece(sourceDc, hasAlphaChannel, piece.dest, piece.source, alpha);
  }
  SetStretchBltMode(dc_, previousMode);
  SelectObject(sourceDc, previous);
  DeleteDC(sourceDc);
}

void RenderContext_GdiPlus::DrawImage(const RECT& paintRect, Gdiplus::Image* image,
                                      const RECT& destRect, const RECT& sourceRect,
                                      const RECT& corners, BYTE alpha, bool xTiled, bool yTiled) {
  if (!image || !NineGrid::Intersects(destRect, paintRect)) return;
  Gdiplus::Graphics graphics(dc_);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  Gdiplus::ImageAttributes attributes;
  if (alpha != 255) {
    Gdiplus::ColorMatrix matrix = {{{1, 0, 0, 0, 0},
                                    {0, 1, 0, 0, 0},
                                    {0, 0, 1, 0, 0},
                                    {0, 0, 0, alpha / 255.0f, 0},
                                    {0, 0, 0, 0, 1}}};
    attributes.SetColorMatrix(&matrix, Gdiplus::ColorMatrixFlagsDefault,
                              Gdiplus::ColorAdjustTypeBitmap);
  }
  for (const NineGridPiece& piece : NineGrid::Layout(paintRect, destRect, sourceRect, corners,
                                                     ScaledCorners(corners), xTiled, yTiled)) {
    graphics.DrawImage(image, ToRect(piece.dest), piece.source.left, piece.source.top,
                       Width(piece.source), Height(piece.source), Gdiplus::UnitPixel, &attributes);
  }
}

void RenderContext_GdiPlus::DrawColor(const RECT& rect, const std::wstring& colorName, BYTE alpha) {
  if (colorName.empty()) return;
  IRenderResources* resources = GetRenderResources();
  DrawColor(rect, resources ? resources->GetColor(colorName) : 0, alpha);
}

void RenderContext_GdiPlus::DrawColor(const RECT& rect, DWORD color, BYTE alpha) {
  if (alpha < 255) {
    const auto faded = static_cast<DWORD>((color >> 24) * static_cast<double>(alpha) / 255.0);
    color = (faded << 24) | (color & 0x00FFFFFF);
  }
  Gdiplus::Graphics graphics(dc_);
  Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
  graphics.FillRectangle(&brush, ToRect(rect));
}

void RenderContext_GdiPlus::DrawLine(const IPen* pen, int x1, int y1, int x2, int y2) {
  const auto* gdiplusPen = dynamic_cast<const Pen_GdiPlus*>(pen);
  if (!gdiplusPen) return;
  Gdiplus::Graphics graphics(dc_);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.DrawLine(gdiplusPen->GetPen(), x1, y1, x2, y2);
}

void RenderContext_GdiPlus::DrawLine(const RECT& rect, int width, DWORD color) {
  Gdiplus::Graphics graphics(dc_);
  const Gdiplus::Pen pen = MakePen(color, width);
  graphics.DrawLine(&pen, rect.left, rect.top, rect.right, rect.bottom);
}

void RenderContext_GdiPlus::DrawBezier(const IPen* pen, int x1, int y1, int x2, int y2, int x3,
                                       int y3, int x4, int y4) {
  const auto* gdiplusPen = dynamic_cast<const Pen_GdiPlus*>(pen);
  if (!gdiplusPen) return;
  Gdiplus::Graphics graphics(dc_);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.DrawBezier(gdiplusPen->GetPen(), x1, y1, x2, y2, x3, y3, x4, y4);
}

void RenderContext_GdiPlus::DrawRect(const RECT& rect, int width, DWORD color) {
  Gdiplus::Graphics graphics(dc_);
  const Gdiplus::Pen pen = MakePen(color, width);
  graphics.DrawRectangle(&pen, ToRect(rect));
}

void RenderContext_GdiPlus::DrawRoundRect(const RECT& rect, const SIZE& roundSize, int width,
                                          DWORD color) {
  Gdiplus::Graphics graphics(dc_);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  const int cx = roundSize.cx, cy = roundSize.cy;
  Gdiplus::GraphicsPath path;
  path.AddArc(l, t, cx, cy, 180, 90);
  path.AddLine(l + cx, t, r - cx, t);
  path.AddArc(r - cx, t, cx, cy, 270, 90);
  path.AddLine(r, t + cy, r, b - cy);
  path.AddArc(r - cx, b - cy, cx, cy, 0, 90);
  path.AddLine(r - cx, b, l + cx, b);
  path.AddArc(l, b - cy, cx, cy, 90, 90);
  path.AddLine(l, b - cy, l, t + cy);
  path.CloseFigure();
  const Gdiplus::Pen pen = MakePen(color, width);
  graphics.DrawPath(&pen, &path);
}

Gdiplus::Font* RenderContext_GdiPlus::FindFont(const std::wstring& fontId) const {
  IRenderResources* resources = GetRenderResources();
  return resources ? resources->GetFont(fontId) : nullptr;
}

Gdiplus::StringFormat* RenderContext_GdiPlus::MakeStringFormat(UINT format, bool lineLimit) {
  Gdiplus::StringFormat* stringFormat = Gdiplus::StringFormat::GenericTypographic()->Clone();
  if (format & DT_END_ELLIPSIS) stringFormat->SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
  INT flags = 0;
  if (format & DT_NOCLIP) flags |= Gdiplus::StringFormatFlagsNoClip;
  if (format & DT_SINGLELINE) flags |= Gdiplus::StringFormatFlagsNoWrap;
  if (lineLimit) flags |= Gdiplus::StringFormatFlagsLineLimit;
  stringFormat->SetFormatFlags(flags);
  stringFormat->SetAlignment((format & DT_CENTER)  ? Gdiplus::StringAlignmentCenter
                             : (format & DT_RIGHT) ? Gdiplus::StringAlignmentFar
                                                   : Gdiplus::StringAlignmentNear);
  stringFormat->SetLineAlignment((format & DT_VCENTER)  ? Gdiplus::StringAlignmentCenter
                                 : (format & DT_BOTTOM) ? Gdiplus::StringAlignmentFar
                                                        : Gdiplus::StringAlignmentNear);
  return stringFormat;
}

void RenderContext_GdiPlus::DrawText(const RECT& rect, const std::wstring& text, DWORD color,
                                     const std::wstring& fontId, UINT format, BYTE alpha,
                                     bool lineLimit) {
  if (text.empty()) return;
  Gdiplus::Graphics graphics(dc_);
  if (textAntiAlias) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  }
  Gdiplus::Font* font = FindFont(fontId);
  if (!font) return;
  std::unique_ptr<Gdiplus::StringFormat> stringFormat(MakeStringFormat(format, lineLimit));
  int brushAlpha = static_cast<int>((color >> 24) / 255.0 * alpha);
  if (brushAlpha == 255) brushAlpha = 254;
  const Gdiplus::SolidBrush brush(
      Gdiplus::Color(static_cast<BYTE>(brushAlpha), static_cast<BYTE>(color >> 16),
                     static_cast<BYTE>(color >> 8), static_cast<BYTE>(color)));
  graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), font, ToRectF(rect),
                      stringFormat.get(), &brush);
}

void RenderContext_GdiPlus::DrawText(const RECT& rect, const std::wstring& text, DWORD color,
                                     const std::wstring& fontId, UINT format,
                                     ITextEffect* textEffect, bool lineLimit) {
  if (text.empty() || !textEffect) return;
  Gdiplus::Graphics graphics(dc_);
  if (textAntiAlias) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  }
  Gdiplus::Font* font = FindFont(fontId);
  if (!font) return;
  std::unique_ptr<Gdiplus::StringFormat> stringFormat(MakeStringFormat(format, lineLimit));
  textEffect->Draw(rect, text, color, &graphics, font, stringFormat.get());
}

void RenderContext_GdiPlus::DrawEllipse(const RECT& rect, int width, DWORD color) {
  Gdiplus::Graphics graphics(dc_);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  const Gdiplus::Pen pen = MakePen(color, width);
  graphics.DrawEllipse(&pen, rect.left, rect.top, Width(rect), Height(rect));
}

void RenderContext_GdiPlus::FillEllipse(const RECT& rect, DWORD color) {
  Gdiplus::Graphics graphics(dc_);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  const Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
  graphics.FillEllipse(&brush, rect.left, rect.top, Width(rect), Height(rect));
}

RECT RenderContext_GdiPlus::MeasureText(const std::wstring& text, const std::wstring& fontId,
                                        UINT format, int width) {
  Gdiplus::Font* font = FindFont(fontId);
  if (!font) return {0, 0, 1, 1};
  Gdiplus::Graphics graphics(dc_);
  std::unique_ptr<Gdiplus::StringFormat> stringFormat(
      Gdiplus::StringFormat::GenericTypographic()->Clone());
  stringFormat->SetFormatFlags((format & DT_SINGLELINE) ? Gdiplus::StringFormatFlagsNoWrap : 0);
  Gdiplus::RectF bounds;
  if (width == -1) {
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), font, Gdiplus::PointF(0, 0),
                           stringFormat.get(), &bounds);
  } else {
    Gdiplus::REAL height = 0;
    if (format & DT_SINGLELINE) {
      Gdiplus::RectF sample;
      graphics.MeasureString(L"测试", 2, font, Gdiplus::PointF(0, 0), stringFormat.get(), &sample);
      height = sample.Height;
    }
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), font,
                           Gdiplus::RectF(0, 0, static_cast<Gdiplus::REAL>(width), height),
                           stringFormat.get(), &bounds);
  }
  return {static_cast<LONG>(bounds.X), static_cast<LONG>(bounds.Y),
          static_cast<LONG>(bounds.X + bounds.Width + 1),
          static_cast<LONG>(bounds.Y + bounds.Height + 1)};
}

void RenderContext_GdiPlus::DrawPath(const IPath* path, const IPen* pen) {
  const auto* gdiplusPath = dynamic_cast<const Path_Gdiplus*>(path);
  const auto* gdiplusPen = dynamic_cast<const Pen_GdiPlus*>(pen);
  if (!gdiplusPath || !gdiplusPen) return;
  Gdiplus::Graphics graphics(dc_);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.DrawPath(gdiplusPen->GetPen(), gdiplusPath->GetPath());
}

void RenderContext_GdiPlus::FillPath(const IPath* path, const IBrush* brush) {
  const auto* gdiplusPath = dynamic_cast<const Path_Gdiplus*>(path);
  const auto* gdiplusBrush = dynamic_cast<const Brush_Gdiplus*>(brush);
  if (!gdiplusPath || !gdiplusBrush || !gdiplusBrush->GetBrush()) return;
  Gdiplus::Graphics graphics(dc_);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.FillPath(gdiplusBrush->GetBrush(), gdiplusPath->GetPath());
}

}  // namespace ui
