/*
 * Holds a font as family, size, unit and style, and converts it to and from a LOGFONT and into a
 * Pango description. Sizes pass through PixelSize, which assumes 96 pixels per inch. CellPerEm
 * links the em to the line height in both directions, for reading positive LOGFONT heights and for
 * GetHeight.
 */
#include "platform/gdiplus/font.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cwchar>

#include "platform/gdi/font_resolver.h"
#include "platform/gdi/gdi.h"

namespace Gdiplus {

namespace {

// Ascent plus descent per em of the resolved face, to turn a LOGFONT cell height into an em.
double CellPerEm(const std::wstring& face) {
  // The default font map belongs to Pango and must not be released here, unlike the context,
  // description and metrics.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  PangoFontDescription* description = platform::gdi::FontResolver::Describe(face, 100, 400, false);
  PangoFontMetrics* metrics = pango_context_get_metrics(context, description, nullptr);
  // Measured at an em of 100 pixels to lessen rounding: ascent 93 and descent 23 give 1.16.
  const double cell =
      (pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) /
      static_cast<double>(PANGO_SCALE) / 100.0;
  pango_font_metrics_unref(metrics);
  pango_font_description_free(description);
  g_object_unref(context);
  // The fallback also keeps the division in InitFromLogFont away from zero.
  return cell > 0 ? cell : 1.2;
}

}  // namespace

Font::Font(const WCHAR* familyName, REAL emSize, INT style, Unit unit, const FontCollection*)
    : family_(familyName), size_(emSize), style_(style), unit_(unit) {
  if (!familyName || emSize <= 0) lastStatus_ = InvalidParameter;
}

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit)
    : size_(emSize), style_(style), unit_(unit) {
  if (!family || !family->IsAvailable() || emSize <= 0) {
    lastStatus_ = InvalidParameter;
    return;
  }
  // Copied here rather than in the initializer list because family may be null.
  family_ = *family;
}

Font::Font(HDC, const LOGFONTW* logFont) {
  if (!logFont) {
    lastStatus_ = InvalidParameter;
    return;
  }
  InitFromLogFont(*logFont);
}

Font::Font(HDC, HFONT font) {
  LOGFONTW logFont{};
  // A handle that is not a font does not fill a whole LOGFONTW and is refused.
  if (GetObjectW(font, sizeof(logFont), &logFont) != sizeof(logFont)) {
    lastStatus_ = InvalidParameter;
    return;
  }
  InitFromLogFont(logFont);
}

void Font::InitFromLogFont(const LOGFONTW& logFont) {
  WCHAR face[LF_FACESIZE];
  // The name may fill the array without a terminator, so a copy is terminated before use.
  std::wmemcpy(face, logFont.lfFaceName, LF_FACESIZE);
  face[LF_FACESIZE - 1] = L'\0';
  // Must be set before the size, because CellPerEm measures this family.
  family_ = FontFamily(face[0] ? face : L"Microsoft Sans Serif");
  // Negative heights are the em in pixels; positive ones the cell height.
  if (logFont.lfHeight < 0) {
    size_ = static_cast<REAL>(-logFont.lfHeight);
  } else if (logFont.lfHeight > 0) {
    // A cell height of 24 with 1.2 cells per em gives an em of 20.
    size_ = static_cast<REAL>(logFont.lfHeight / CellPerEm(family_.name()));
  } else {
    size_ = 12;
  }
  // The size is already in pixels; left at UnitPoint, 12 would grow to 16.
  unit_ = UnitWorld;
  // Only two weights survive: 700 and above is bold, so 600 becomes regular.
  style_ = (logFont.lfWeight >= FW_BOLD ? FontStyleBold : 0) |
           (logFont.lfItalic ? FontStyleItalic : 0) |
           (logFont.lfUnderline ? FontStyleUnderline : 0) |
           (logFont.lfStrikeOut ? FontStyleStrikeout : 0);
}

Status Font::GetFamily(FontFamily* family) const {
  if (!family) return lastStatus_ = InvalidParameter;
  *family = family_;
  return Ok;
}

// 12 points, for example, are 16 pixels, and 300 document units are 96.
double Font::PixelSize() const {
  switch (unit_) {
    case UnitPoint:
      return size_ * 96.0 / 72.0;
    case UnitInch:
      return size_ * 96.0;
    case UnitDocument:
      return size_ * 96.0 / 300.0;
    case UnitMillimeter:
      return size_ * 96.0 / 25.4;
    default:
      return size_;  // world, display and pixel units are pixels here
  }
}

// Underline and strike-out are not part of the description; code that draws them has to read the
// style.
PangoFontDescription* Font::Describe() const {
  return platform::gdi::FontResolver::Describe(family_.name(), PixelSize(),
                                               (style_ & FontStyleBold) ? 700 : 400,
                                               (style_ & FontStyleItalic) != 0);
}

REAL Font::GetHeight(const Graphics*) const {
  return static_cast<REAL>(PixelSize() * CellPerEm(family_.name()));
}

Status Font::GetLogFontW(const Graphics*, LOGFONTW* logFont) const {
  if (!logFont) return lastStatus_ = InvalidParameter;
  *logFont = LOGFONTW{};
  // Negative marks an em height. Rounding loses fractions: 10 points are 13.33 pixels and become
  // -13.
  logFont->lfHeight = -static_cast<LONG>(std::lround(PixelSize()));
  logFont->lfWeight = (style_ & FontStyleBold) ? FW_BOLD : FW_NORMAL;
  logFont->lfItalic = (style_ & FontStyleItalic) ? 1 : 0;
  logFont->lfUnderline = (style_ & FontStyleUnderline) ? 1 : 0;
  logFont->lfStrikeOut = (style_ & FontStyleStrikeout) ? 1 : 0;
  logFont->lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(logFont->lfFaceName, family_.name().c_str(), LF_FACESIZE - 1);
  return Ok;
}

Status Font::GetLastStatus() const {
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

}  // namespace Gdiplus
