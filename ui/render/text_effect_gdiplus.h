// Draws text as a GDI+ path: bold glyphs filled with a colour or a diagonal gradient, an
// outline of several pixels whose colour runs from inside to outside, and, with character
// spacing, units placed one by one from the left (or, right-aligned, from the right).
#pragma once

#include <string>
#include <vector>

#include "ui/render/i_text_effect.h"

namespace ui {

class TextEffect_GdiPlus : public ITextEffect {
 public:
  // Outlines wider than this are not drawn: a skin's width would otherwise size the colour
  // list and the number of strokes of every draw, up to billions.
  static constexpr int kMaxOutlineWidth = 255;

  TextEffect_GdiPlus() = default;

  void SetGradient(DWORD color1, DWORD color2, float scaleX, float scaleY) override;
  void SetOutline(DWORD color1, DWORD color2, int width, bool gradient) override;
  void SetCharSpacing(int spacing) override { charSpacing_ = spacing; }
  int GetCharSpacing() override { return charSpacing_; }
  Gdiplus::Status Draw(const RECT& rect, const std::wstring& text, DWORD color,
                       Gdiplus::Graphics* graphics, Gdiplus::Font* font,
                       Gdiplus::StringFormat* format) override;

  // Innermost first, one per outline pixel.
  const std::vector<DWORD>& outline_colors() const { return outlineColors_; }
  // The display units of each line of the cached text.
  const std::vector<std::vector<std::wstring>>& cached_lines() const { return lines_; }

  // Cuts a text into lines of display units (cached until the text changes).
  void CutIntoLines(const std::wstring& text);

 private:
  void MeasureSpaceWidth(Gdiplus::Graphics* graphics, Gdiplus::Font* font,
                         Gdiplus::StringFormat* format);
  // Adds the text unit by unit with the spacing.
  void AddSpacedUnits(Gdiplus::GraphicsPath& path, const RECT& rect, const std::wstring& text,
                      Gdiplus::Graphics* graphics, Gdiplus::Font* font,
                      const Gdiplus::FontFamily& family, Gdiplus::StringFormat* format);

  bool outlineEnabled_ = false;
  std::vector<DWORD> outlineColors_;
  bool gradientEnabled_ = false;
  DWORD gradientColor1_ = 0;
  DWORD gradientColor2_ = 0;
  float gradientScaleX_ = 0.3f;
  float gradientScaleY_ = 0.3f;
  int spaceWidth_ = -1;
  int charSpacing_ = 0;
  std::wstring cachedText_;
  std::vector<std::vector<std::wstring>> lines_;
};

}  // namespace ui
