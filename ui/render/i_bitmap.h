// A 32-bit DIB that a render context draws on or a brush tiles.
#pragma once

#include "base/support_weak_callback.h"
#include "platform/gdi/gdi_types.h"

namespace ui {

class IBitmap : public base::SupportWeakCallback {
 public:
  // Makes a new DIB for the DC (top-down when flipHeight); false and no DIB on failure.
  virtual bool Init(HDC hdc, int width, int height, bool flipHeight = true) = 0;
  virtual void Clear() = 0;
  // Hands the DIB to the caller, who then owns it; the bitmap is empty afterwards.
  virtual HBITMAP DetachBitmap() = 0;
  virtual HBITMAP GetBitmap() = 0;
  virtual BYTE* GetBits() = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual void ClearAlpha(const RECT& rect, int alpha) = 0;
  virtual void RestoreAlpha(const RECT& rect, const RECT& padding, int alpha) = 0;
};

}  // namespace ui
