/*
 * Turns text into one GDI+ path, strokes the outline and then fills the glyphs over it. The
 * setters only store colours, widths and spacing, and Draw reads them on each call. Without
 * spacing the whole string goes into the path at once; with spacing, AddSpacedUnits places the
 * display units that CutIntoLines keeps in lines_, each advanced by its measured width. The
 * outline is prepared in SetOutline as one colour per pixel of width, so that Draw needs just one
 * pen per colour.
 */
#include "ui/render/text_effect_gdiplus.h"

#include <algorithm>

#include "base/string_util.h"
#include "ui/render/arabic_segmenter.h"

namespace ui {

namespace {

// Bytes of the UTF-8 sequence that a lead byte starts.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  if ((lead & 0xFC) == 0xF8) return 5;
  if ((lead & 0xFE) == 0xFC) return 6;
  // Bytes that cannot start a sequence, 0x80 to 0xBF, 0xFE and 0xFF, count as one byte, so a scan
  // moves forward on malformed input too.
  return 1;
}

// The Thai marks that are drawn together with the character before them.
bool IsThaiMark(wchar_t c) {
  return c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

Gdiplus::RectF Measure(Gdiplus::Graphics* graphics, const std::wstring& text, Gdiplus::Font* font,
                       Gdiplus::StringFormat* format) {
  Gdiplus::RectF bounds;
  graphics->MeasureString(text.c_str(), static_cast<INT>(text.size()), font, Gdiplus::PointF(0, 0),
                          format, &bounds);
  return bounds;
}

}  // namespace

// Once this is called, Draw fills with these two colours and ignores its own colour argument.
void TextEffect_GdiPlus::SetGradient(DWORD color1, DWORD color2, float scaleX, float scaleY) {
  gradientColor1_ = color1;
  gradientColor2_ = color2;
  gradientScaleX_ = scaleX;
  gradientScaleY_ = scaleY;
  gradientEnabled_ = true;
}

void TextEffect_GdiPlus::SetOutline(DWORD color1, DWORD color2, int width, bool gradient) {
  outlineEnabled_ = true;
  // The old colours go before the width is checked, so a width out of range leaves an empty list
  // and Draw strokes nothing even though the outline is enabled.
  outlineColors_.clear();
  if (width <= 0 || width > kMaxOutlineWidth) return;
  if (gradient) {
    Gdiplus::Bitmap strip(width, 1, PixelFormat32bppARGB);
    {
      // The inner block destroys the Graphics before GetPixel reads the strip, so the drawing is
      // finished by then.
      Gdiplus::Graphics graphics(&strip);
      Gdiplus::LinearGradientBrush brush(Gdiplus::Rect(0, 0, width, 1), Gdiplus::Color(color1),
                                         Gdiplus::Color(color2),
                                         Gdiplus::LinearGradientModeHorizontal);
      brush.SetWrapMode(Gdiplus::WrapModeTile);
      graphics.FillRectangle(&brush, 0, 0, width, 1);
    }
    for (int x = 0; x < width; ++x) {
      Gdiplus::Color pixel;
      strip.GetPixel(x, 0, &pixel);
      // Alpha is forced to opaque here; the two-colour form below keeps the alpha it is given.
      outlineColors_.push_back(pixel.GetValue() | 0xFF000000u);
    }
    return;
  }
  // The inner half takes color1 and the outer half color2, with the odd pixel going outside: width
  // 5 gives two of color1 and three of color2.
  outlineColors_.assign(static_cast<size_t>(width / 2), color1);
  outlineColors_.insert(outlineColors_.end(), static_cast<size_t>(width - width / 2), color2);
}

void TextEffect_GdiPlus::MeasureSpaceWidth(Gdiplus::Graphics* graphics, Gdiplus::Font* font,
                                           Gdiplus::StringFormat* format) {
  // MeasureString leaves out trailing spaces by default, so a space is measured between two
  // letters: widths of 20 for "aa" and 25.6 for "a a" give 5. The lower bound of 1 keeps spaces
  // from vanishing.
  const Gdiplus::REAL joined = Measure(graphics, L"aa", font, format).Width;
  const Gdiplus::REAL spaced = Measure(graphics, L"a a", font, format).Width;
  spaceWidth_ = std::max(1, static_cast<int>(spaced - joined));
}

void TextEffect_GdiPlus::CutIntoLines(const std::wstring& text) {
  lines_.clear();
  if (text.empty()) return;
  const std::vector<std::wstring> pieces = StringUtil::Split(text, L"\n");
  // One Arabic character anywhere sends every line of the text through the segmenter.
  const bool arabic = std::any_of(text.begin(), text.end(),
                                  [](wchar_t c) { return ArabicSegmenter::InArabicBlocks(c); });
  std::vector<std::vector<std::wstring>> lines;
  for (const std::wstring& piece : pieces) {
    if (arabic) {
      std::vector<std::wstring> units = ArabicSegmenter::Segment(piece);
      // Reversed so that the segmenter's first unit ends up rightmost, whether AddSpacedUnits
      // walks the line forwards from the left or backwards from the right.
      std::reverse(units.begin(), units.end());
      lines.push_back(std::move(units));
      continue;
    }
    std::string utf8;
    if (!StringUtil::WideToUtf8(piece.c_str(), utf8)) return;  // the cache stays as it was
    std::vector<std::wstring> units;
    size_t at = 0;
    while (at < utf8.size()) {
      size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
      if (at + length > utf8.size()) break;  // the rest of the line is dropped
      std::wstring unit;
      StringUtil::Utf8ToWide(utf8.substr(at, length).c_str(), unit);
      // Thai characters take three bytes in UTF-8, so only a three-byte unit looks ahead. U+0E01
      // followed by U+0E31 becomes one unit of six bytes; at most one mark joins its base.
      if (length == 3 && at + 6 <= utf8.size()) {
        std::wstring following;
        StringUtil::Utf8ToWide(utf8.substr(at + 3, 3).c_str(), following);
        if (following.size() == 1 && IsThaiMark(following[0])) {
          unit += following;
          length = 6;
        }
      }
      units.push_back(std::move(unit));
      at += length;
    }
    lines.push_back(std::move(units));
  }
  lines_ = std::move(lines);
  cachedText_ = text;
}

void TextEffect_GdiPlus::AddSpacedUnits(Gdiplus::GraphicsPath& path, const RECT& rect,
                                        const std::wstring& text, Gdiplus::Graphics* graphics,
                                        Gdiplus::Font* font, const Gdiplus::FontFamily& family,
                                        Gdiplus::StringFormat* format) {
  if (spaceWidth_ == -1) MeasureSpaceWidth(graphics, font, format);
  if (text != cachedText_) CutIntoLines(text);
  // Far alignment starts at the right edge and takes the units last to first: a line of three is
  // read as 2, 1, 0.
  const bool backwards = format && format->GetAlignment() == Gdiplus::StringAlignmentFar;
  Gdiplus::REAL top = static_cast<Gdiplus::REAL>(rect.top);
  Gdiplus::REAL tallest = 0;
  for (const std::vector<std::wstring>& line : lines_) {
    Gdiplus::REAL x = static_cast<Gdiplus::REAL>(backwards ? rect.right : rect.left);
    for (size_t k = 0; k < line.size(); ++k) {
      const std::wstring& unit = line[backwards ? line.size() - 1 - k : k];
      int advance = spaceWidth_;
      // A space adds no glyph to the path and only moves the position by the measured space width.
      if (unit != L" ") {
        const Gdiplus::RectF size = Measure(graphics, unit, font, format);
        tallest = std::max(tallest, size.Height);
        advance = static_cast<int>(size.Width);
        // Going backwards the far alignment makes the unit end at the current position.
        path.AddString(unit.c_str(), static_cast<INT>(unit.size()), &family, Gdiplus::FontStyleBold,
                       font->GetSize(), Gdiplus::RectF(x, top, 0, 0), format);
      }
      // With a unit 12 wide and spacing 3, x goes from 10 to 25 forwards, or from 100 to 85
      // backwards.
      x += backwards ? -(advance + charSpacing_) : advance + charSpacing_;
    }
    top += tallest;
  }
}

Gdiplus::Status TextEffect_GdiPlus::Draw(const RECT& rect, const std::wstring& text, DWORD color,
                                         Gdiplus::Graphics* graphics, Gdiplus::Font* font,
                                         Gdiplus::StringFormat* format) {
  if (!graphics || !font) return Gdiplus::InvalidParameter;
  const Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(rect.left),
                              static_cast<Gdiplus::REAL>(rect.top),
                              static_cast<Gdiplus::REAL>(rect.right - rect.left),
                              static_cast<Gdiplus::REAL>(rect.bottom - rect.top));
  Gdiplus::FontFamily family;
  font->GetFamily(&family);
  Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
  if (charSpacing_ > 0) {
    AddSpacedUnits(path, rect, text, graphics, font, family, format);
  } else {
    path.AddString(text.c_str(), static_cast<INT>(text.size()), &family, Gdiplus::FontStyleBold,
                   font->GetSize(), layout, format);
  }
  if (outlineEnabled_) {
    // The widest pen comes first, so each narrower one covers the middle and leaves a ring of the
    // outer colour: three colours are stroked at widths 3, 2 and 1. Strokes are centred on the
    // contour, and the fill afterwards covers their inner half. The loop stops at 1 because w is
    // unsigned and also because the index is w - 1.
    for (size_t w = outlineColors_.size(); w >= 1; --w) {
      Gdiplus::Pen pen(Gdiplus::Color(outlineColors_[w - 1]), static_cast<Gdiplus::REAL>(w));
      pen.SetLineJoin(Gdiplus::LineJoinRound);
      graphics->DrawPath(&pen, &path);
    }
  }
  if (gradientEnabled_) {
    // The scales set the size of one gradient tile: a 200 by 40 rectangle at 0.3 gives 60 by 12.
    // Tiling repeats it over the rest of the text.
    Gdiplus::LinearGradientBrush brush(
        Gdiplus::RectF(layout.X, layout.Y, layout.Width * gradientScaleX_,
                       layout.Height * gradientScaleY_),
        Gdiplus::Color(gradientColor1_), Gdiplus::Color(gradientColor2_),
        Gdiplus::LinearGradientModeForwardDiagonal);
    brush.SetWrapMode(Gdiplus::WrapModeTile);
    return graphics->FillPath(&brush, &path);
  }
  Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
  return graphics->FillPath(&brush, &path);
}

}  // namespace ui
