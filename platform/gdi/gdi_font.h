// A logical font (CreateFontIndirectW). The face is resolved to installed fonts only when text
// is laid out (see FontResolver), so any face name gives a usable font.
#pragma once

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_types.h"

namespace platform::gdi {

class GdiFont : public GdiObject {
 public:
  explicit GdiFont(const LOGFONTW& logFont, bool stock = false)
      : GdiObject(OBJ_FONT), logFont_(logFont), stock_(stock) {}

  const LOGFONTW& logFont() const { return logFont_; }
  // Stock fonts belong to the system: DeleteObject leaves them alone.
  bool stock() const { return stock_; }

 private:
  LOGFONTW logFont_;
  bool stock_;
};

}  // namespace platform::gdi
