// Turns Windows face names into Pango font descriptions over the installed fonts. Face names
// that the skins and the code use are aliased to installed families (a CJK face to a Noto CJK
// font, the usual Latin faces to their metric-compatible counterparts); every description
// ends with fallback families, so fontconfig substitution covers any unknown face and any
// script missing from the chosen one.
#pragma once

#include <pango/pango.h>

#include <string>

namespace platform::gdi {

class FontResolver {
 public:
  // The comma-separated family list for a face name.
  static std::string FamilyList(const std::wstring& faceName);
  // A new description (caller frees with pango_font_description_free). Size in pixels.
  static PangoFontDescription* Describe(const std::wstring& faceName, double pixelSize, int weight,
                                        bool italic);
};

}  // namespace platform::gdi
