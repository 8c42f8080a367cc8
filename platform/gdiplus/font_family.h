// A font family by name. Any name is usable: an unknown family falls back to installed fonts
// when text is laid out, as Windows substitutes fonts.
#pragma once

#include <string>

#include "platform/gdi/gdi_types.h"
#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class FontCollection;

class FontFamily {
 public:
  FontFamily() = default;
  explicit FontFamily(const WCHAR* name, const FontCollection* collection = nullptr);

  static const FontFamily* GenericSansSerif();
  static const FontFamily* GenericSerif();
  static const FontFamily* GenericMonospace();

  FontFamily* Clone() const { return new FontFamily(*this); }
  Status GetFamilyName(WCHAR name[LF_FACESIZE], WORD language = 0) const;
  BOOL IsAvailable() const { return name_.empty() ? FALSE : TRUE; }
  Status GetLastStatus() const;

  const std::wstring& name() const { return name_; }

 private:
  std::wstring name_;
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
