/*
 * Wraps a family name without checking that such a font is installed; a null or empty name leaves
 * the family unavailable.
 */
#include "platform/gdiplus/font_family.h"

#include <cwchar>

namespace Gdiplus {

FontFamily::FontFamily(const WCHAR* name, const FontCollection*) {
  if (!name || !*name) {
    lastStatus_ = InvalidParameter;
    return;
  }
  name_ = name;
}

const FontFamily* FontFamily::GenericSansSerif() {
  // Created once, shared by all callers and never freed, so callers must not delete it.
  static const FontFamily* family = new FontFamily(L"Microsoft Sans Serif");
  return family;
}

const FontFamily* FontFamily::GenericSerif() {
  static const FontFamily* family = new FontFamily(L"Times New Roman");
  return family;
}

const FontFamily* FontFamily::GenericMonospace() {
  static const FontFamily* family = new FontFamily(L"Courier New");
  return family;
}

Status FontFamily::GetFamilyName(WCHAR name[LF_FACESIZE], WORD) const {
  if (!name) return lastStatus_ = InvalidParameter;
  // The buffer must hold LF_FACESIZE characters; longer names are cut to fit the terminator.
  std::wcsncpy(name, name_.c_str(), LF_FACESIZE - 1);
  name[LF_FACESIZE - 1] = L'\0';
  return Ok;
}

Status FontFamily::GetLastStatus() const {
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

}  // namespace Gdiplus
