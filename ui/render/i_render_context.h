// The drawing surface of a window or of a control's cache: an off-screen 32-bit surface with
// its memory DC, window origin, nesting clips, blits, nine-grid images, shapes and text.
#pragma once

#include <memory>
#include <string>

#include "base/support_weak_callback.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdiplus/gdiplus.h"

namespace ui {

class IBrush;
class IPath;
class IPen;
class ITextEffect;

class IRenderContext : public base::SupportWeakCallback {
 public:
  virtual HDC GetDC() = 0;
  // True when new pixels were made (the size changed and the surface could be made).
  virtual bool Resize(int width, int height, bool flipBitmap = true) = 0;
  virtual void Clear() = 0;
  virtual std::unique_ptr<IRenderContext> Clone() = 0;
  // Gives up the surface: the caller owns the returned bitmap.
  virtual HBITMAP DetachBitmap() = 0;
  virtual BYTE* GetBits() = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual void ClearAlpha(const RECT& rect, int alpha = 0) = 0;
  virtual void RestoreAlpha(const RECT& rect, const RECT& paddingRect, int alpha = 0) = 0;
  virtual bool IsRenderTransparent() const = 0;
  virtual bool SetRenderTransparent(bool transparent) = 0;
  virtual int Save() = 0;
  virtual void Restore() = 0;
  virtual POINT OffsetWindowOrg(POINT offset) = 0;
  virtual POINT SetWindowOrg(POINT origin) = 0;
  virtual POINT GetWindowOrg() const = 0;
  virtual void SetClip(const RECT& rect) = 0;
  virtual void SetRoundClip(const RECT& rect, int width, int height) = 0;
  virtual void ClearClip() = 0;
  virtual void BitBlt(int x, int y, int width, int height, HDC sourceDc, int sourceX = 0,
                      int sourceY = 0, DWORD rasterOperation = SRCCOPY) = 0;
  virtual bool AlphaBlend(int x, int y, int width, int height, HDC sourceDc, int sourceX,
                          int sourceY, int sourceWidth, int sourceHeight, BYTE alpha = 255) = 0;
  // Nine-grid image from a GDI bitmap; corners are source pixels and scale with the DPI.
  virtual void DrawImage(const RECT& paintRect, HBITMAP bitmap, bool hasAlphaChannel,
                         const RECT& destRect, const RECT& sourceRect, const RECT& corners,
                         BYTE alpha = 255, bool xTiled = false, bool yTiled = false) = 0;
  // The same through GDI+ from a GDI+ image.
  virtual void DrawImage(const RECT& paintRect, Gdiplus::Image* image, const RECT& destRect,
                         const RECT& sourceRect, const RECT& corners, BYTE alpha = 255,
                         bool xTiled = false, bool yTiled = false) = 0;
  virtual void DrawColor(const RECT& rect, const std::wstring& colorName, BYTE alpha = 255) = 0;
  virtual void DrawColor(const RECT& rect, DWORD color, BYTE alpha = 255) = 0;
  virtual void DrawLine(const IPen* pen, int x1, int y1, int x2, int y2) = 0;
  // From the rectangle's left-top to its right-bottom.
  virtual void DrawLine(const RECT& rect, int width, DWORD color) = 0;
  virtual void DrawBezier(const IPen* pen, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                          int y4) = 0;
  virtual void DrawRect(const RECT& rect, int width, DWORD color) = 0;
  virtual void DrawRoundRect(const RECT& rect, const SIZE& roundSize, int width, DWORD color) = 0;
  virtual void DrawText(const RECT& rect, const std::wstring& text, DWORD color,
                        const std::wstring& fontId, UINT format, BYTE alpha = 255,
                        bool lineLimit = false) = 0;
  virtual void DrawText(const RECT& rect, const std::wstring& text, DWORD color,
                        const std::wstring& fontId, UINT format, ITextEffect* textEffect,
                        bool lineLimit = false) = 0;
  virtual void DrawEllipse(const RECT& rect, int width, DWORD color) = 0;
  virtual void FillEllipse(const RECT& rect, DWORD color) = 0;
  // width -1: no width limit.
  virtual RECT MeasureText(const std::wstring& text, const std::wstring& fontId, UINT format,
                           int width = -1) = 0;
  virtual void DrawPath(const IPath* path, const IPen* pen) = 0;
  virtual void FillPath(const IPath* path, const IBrush* brush) = 0;
};

}  // namespace ui
