// The parsed form of a skin's image text: a list of name='value' pairs naming the file and how
// to draw it (destination, source, nine-grid corners, fade, tiling, play count).
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

namespace ui {

class ImageAttribute {
 public:
  ImageAttribute() { Init(); }

  // Back to the defaults, with empty texts.
  void Init();
  // Applies the pairs of a modifier text. Parsing stops at the first malformed pair; the pairs
  // before it stay applied.
  void ApplyAttributeString(const std::wstring& text);

  std::wstring text;
  std::wstring file;
  RECT dest;     // -1s: not given; scaled by the DPI rule unless destscale='false' comes first
  RECT source;   // -1s: the whole image
  RECT corner;   // nine-grid widths, in source pixels
  uint8_t fade;  // 255 opaque
  bool xtiled;
  bool ytiled;
  int32_t playCount;  // -1: forever

 private:
  void Apply(const std::wstring& name, const std::wstring& value, bool& destScale);
};

}  // namespace ui
