/*
 * Maps a requested face name to a comma-separated family list and packs that list, with size,
 * weight and slant, into a Pango description. FamilyList looks the lowercased name up in a fixed
 * alias table, falls back to the name itself, and appends the common fallback families in either
 * case. Describe calls it and brings the numeric inputs into range before handing them to Pango.
 * There is no state besides the constant tables.
 */
#include "platform/gdi/font_resolver.h"

#include <algorithm>
#include <cwctype>
#include <utility>

#include "platform/kernel/utf_convert.h"

namespace platform::gdi {

namespace {

// One row of the alias table. The face must be written in lower case, since it is compared with an
// already lowercased name.
struct Alias {
  const wchar_t* face;  // lower case
  const char* family;   // comma-separated when the face itself may be installed
};

constexpr Alias kAliases[] = {
    // The launcher's own faces: their files once installed, else the installed counterparts.
    {L"思源黑体 cn regular", "思源黑体 CN,Source Han Sans CN,Noto Sans CJK SC"},
    {L"思源黑体 cn bold", "思源黑体 CN,Source Han Sans CN,Noto Sans CJK SC"},
    {L"loma bold", "Loma"},
    {L"微软雅黑", "Noto Sans CJK SC"},
    {L"microsoft yahei", "Noto Sans CJK SC"},
    {L"microsoft yahei ui", "Noto Sans CJK SC"},
    {L"黑体", "Noto Sans CJK SC"},
    {L"simhei", "Noto Sans CJK SC"},
    {L"等线", "Noto Sans CJK SC"},
    {L"dengxian", "Noto Sans CJK SC"},
    {L"宋体", "Noto Serif CJK SC"},
    {L"新宋体", "Noto Serif CJK SC"},
    {L"simsun", "Noto Serif CJK SC"},
    {L"nsimsun", "Noto Serif CJK SC"},
    {L"微軟正黑體", "Noto Sans CJK TC"},
    {L"microsoft jhenghei", "Noto Sans CJK TC"},
    {L"pmingliu", "Noto Serif CJK TC"},
    {L"mingliu", "Noto Serif CJK TC"},
    {L"meiryo", "Noto Sans CJK JP"},
    {L"ms gothic", "Noto Sans CJK JP"},
    {L"ms ui gothic", "Noto Sans CJK JP"},
    {L"yu gothic", "Noto Sans CJK JP"},
    {L"malgun gothic", "Noto Sans CJK KR"},
    {L"gulim", "Noto Sans CJK KR"},
    {L"leelawadee", "Loma"},
    {L"leelawadee ui", "Loma"},
    {L"cordia new", "Loma"},
    {L"angsana new", "Norasi"},
    {L"arial", "Liberation Sans"},
    {L"helvetica", "Liberation Sans"},
    {L"ms shell dlg", "Liberation Sans"},
    {L"ms shell dlg 2", "Liberation Sans"},
    {L"microsoft sans serif", "Liberation Sans"},
    {L"segoe ui", "DejaVu Sans"},
    {L"tahoma", "DejaVu Sans"},
    {L"verdana", "DejaVu Sans"},
    {L"times new roman", "Liberation Serif"},
    {L"courier new", "Liberation Mono"},
    {L"consolas", "Liberation Mono"},
    {L"sans-serif", "Liberation Sans"},
};

// Tried after the chosen family: Latin, then CJK, then Thai coverage.
constexpr const char* kFallbacks = "Liberation Sans,DejaVu Sans,Noto Sans CJK SC,Loma";

}  // namespace

// For example, "Arial" gives "Liberation Sans" followed by the fallbacks, while an unlisted
// "Foo,Bar" gives "FooBar" followed by them.
std::string FontResolver::FamilyList(const std::wstring& faceName) {
  std::wstring lower = faceName;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  std::string family;
  for (const Alias& alias : kAliases) {
    if (lower == alias.face) family = alias.family;
  }
  if (family.empty()) {
    // Commas would split the list; such a face cannot be found anyway.
    family = WideToUtf8(faceName);
    family.erase(std::remove(family.begin(), family.end(), ','), family.end());
  }
  // An empty name, or one made of commas alone, leaves no family, so the fallbacks stand alone
  // without a leading comma.
  return family.empty() ? kFallbacks : family + "," + kFallbacks;
}

PangoFontDescription* FontResolver::Describe(const std::wstring& faceName, double pixelSize,
                                             int weight, bool italic) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, FamilyList(faceName).c_str());
  // Pango counts in units of 1/PANGO_SCALE, so 12 pixels become 12 * 1024 = 12288. Zero and
  // negative sizes are raised to one pixel.
  pango_font_description_set_absolute_size(description, std::max(1.0, pixelSize) * PANGO_SCALE);
  // A weight of 0 or less means unspecified and becomes 400; others are clamped, so 50 becomes 100
  // and 1200 becomes 1000.
  pango_font_description_set_weight(
      description, static_cast<PangoWeight>(std::clamp(weight <= 0 ? 400 : weight, 100, 1000)));
  pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return description;
}

}  // namespace platform::gdi
