// A GDI+ font: family, em size in a unit, and style (bold, italic, underline, strike-out).
#pragma once

#include <pango/pango.h>

#include "platform/gdi/gdi_types.h"
#include "platform/gdiplus/font_family.h"

namespace Gdiplus {

class Graphics;

class Font {
 public:
  Font(const WCHAR* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint,
       const FontCollection* collection = nullptr);
  Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
  Font(HDC hdc, const LOGFONTW* logFont);
  Font(HDC hdc, HFONT font);

  Font* Clone() const { return new Font(*this); }
  Status GetFamily(FontFamily* family) const;
  REAL GetSize() const { return size_; }
  INT GetStyle() const { return style_; }
  Unit GetUnit() const { return unit_; }
  // Line spacing in pixels.
  REAL GetHeight(const Graphics* graphics) const;
  Status GetLogFontW(const Graphics* graphics, LOGFONTW* logFont) const;
  BOOL IsAvailable() const { return lastStatus_ == Ok && size_ > 0 ? TRUE : FALSE; }
  Status GetLastStatus() const;

  // The em size in pixels, and a new Pango description (caller frees it).
  double PixelSize() const;
  PangoFontDescription* Describe() const;

 private:
  void InitFromLogFont(const LOGFONTW& logFont);

  FontFamily family_;
  REAL size_ = 0;
  INT style_ = FontStyleRegular;
  Unit unit_ = UnitPoint;
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
