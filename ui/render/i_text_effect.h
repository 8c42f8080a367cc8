// Draws a text as a path: gradient fill, multi-pixel outline and extra character spacing.
#pragma once

#include <string>

#include "base/support_weak_callback.h"
#include "platform/gdiplus/gdiplus.h"

namespace ui {

class ITextEffect : public base::SupportWeakCallback {
 public:
  virtual void SetGradient(DWORD color1, DWORD color2, float scaleX, float scaleY) = 0;
  virtual void SetOutline(DWORD color1, DWORD color2, int width, bool gradient) = 0;
  virtual void SetCharSpacing(int spacing) = 0;
  virtual int GetCharSpacing() = 0;
  // Draws on the graphics with the font and string format the render context prepared.
  virtual Gdiplus::Status Draw(const RECT& rect, const std::wstring& text, DWORD color,
                               Gdiplus::Graphics* graphics, Gdiplus::Font* font,
                               Gdiplus::StringFormat* format) = 0;
};

}  // namespace ui
