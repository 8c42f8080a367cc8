// The render context: a top-down 32-bit DIB selected into its own memory DC, drawn on with GDI
// (blits, nine-grid images, clips, window origin) and GDI+ (colours, lines, shapes, paths,
// text). Drawing objects of GDI+ are made per call.
#pragma once

#include "ui/render/gdi_bitmap.h"
#include "ui/render/gdi_clip.h"
#include "ui/render/i_render_context.h"

namespace ui {

class RenderContext_GdiPlus : public IRenderContext {
 public:
  RenderContext_GdiPlus();
  ~RenderContext_GdiPlus() override;
  RenderContext_GdiPlus(const RenderContext_GdiPlus&) = delete;
  RenderContext_GdiPlus& operator=(const RenderContext_GdiPlus&) = delete;

  // The process-wide text anti-alias switch, set once at start-up (UI thread).
  static void SetTextAntiAlias(bool on);
  static bool IsTextAntiAlias();

  HDC GetDC() override { return dc_; }
  bool Resize(int width, int height, bool flipBitmap = true) override;
  void Clear() override;
  std::unique_ptr<IRenderContext> Clone() override;
  HBITMAP DetachBitmap() override;
  BYTE* GetBits() override;
  int GetWidth() override;
  int GetHeight() override;
  void ClearAlpha(const RECT& rect, int alpha = 0) override;
  void RestoreAlpha(const RECT& rect, const RECT& paddingRect, int alpha = 0) override;
  bool IsRenderTransparent() const override { return transparent_; }
  bool SetRenderTransparent(bool transparent) override;
  int Save() override;
  void Restore() override;
  POINT OffsetWindowOrg(POINT offset) override;
  POINT SetWindowOrg(POINT origin) override;
  POINT GetWindowOrg() const override;
  void SetClip(const RECT& rect) override;
  void SetRoundClip(const RECT& rect, int width, int height) override;
  void ClearClip() override;
  void BitBlt(int x, int y, int width, int height, HDC sourceDc, int sourceX = 0, int sourceY = 0,
              DWORD rasterOperation = SRCCOPY) override;
  bool AlphaBlend(int x, int y, int width, int height, HDC sourceDc, int sourceX, int sourceY,
                  int sourceWidth, int sourceHeight, BYTE alpha = 255) override;
  void DrawImage(const RECT& paintRect, HBITMAP bitmap, bool hasAlphaChannel, const RECT& destRect,
                 const RECT& sourceRect, const RECT& corners, BYTE alpha = 255, bool xTiled = false,
                 bool yTiled = false) override;
  void DrawImage(const RECT& paintRect, Gdiplus::Image* image, const RECT& destRect,
                 const RECT& sourceRect, const RECT& corners, BYTE alpha = 255, bool xTiled = false,
                 bool yTiled = false) override;
  void DrawColor(const RECT& rect, const std::wstring& colorName, BYTE alpha = 255) override;
  void DrawColor(const RECT& rect, DWORD color, BYTE alpha = 255) override;
  void DrawLine(const IPen* pen, int x1, int y1, int x2, int y2) override;
  void DrawLine(const RECT& rect, int width, DWORD color) override;
  void DrawBezier(const IPen* pen, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                  int y4) override;
  void DrawRect(const RECT& rect, int width, DWORD color) override;
  void DrawRoundRect(const RECT& rect, const SIZE& roundSize, int width, DWORD color) override;
  void DrawText(const RECT& rect, const std::wstring& text, DWORD color, const std::wstring& fontId,
                UINT format, BYTE alpha = 255, bool lineLimit = false) override;
  void DrawText(const RECT& rect, const std::wstring& text, DWORD color, const std::wstring& fontId,
                UINT format, ITextEffect* textEffect, bool lineLimit = false) override;
  void DrawEllipse(const RECT& rect, int width, DWORD color) override;
  void FillEllipse(const RECT& rect, DWORD color) override;
  RECT MeasureText(const std::wstring& text, const std::wstring& fontId, UINT format,
                   int width = -1) override;
  void DrawPath(const IPath* path, const IPen* pen) override;
  void FillPath(const IPath* path, const IBrush* brush) override;

  // The string format for a text format: a clone of the generic typographic format with
  // trimming, flags and alignment applied.
  static Gdiplus::StringFormat* MakeStringFormat(UINT format, bool lineLimit);

 private:
  Gdiplus::Font* FindFont(const std::wstring& fontId) const;
  // Copies one nine-grid piece from the source DC by the GDI rule (stretch or blend).
  void DrawGdiPiece(HDC sourceDc, bool hasAlphaChannel, const RECT& dest, const RECT& source,
                    BYTE alpha);
  RECT ScaledCorners(const RECT& corners) const;

  HDC dc_;
  int saved_ = 0;
  GdiClip clip_;
  HGDIOBJ previousBitmap_ = nullptr;
  bool transparent_ = false;
  GdiBitmap bitmap_;
};

}  // namespace ui
