// One font of the skin by id: the GDI font, the face actually used, the size in pixels after DPI
// scaling, the style flags and the GDI+ font that text is drawn with.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/gdi_types.h"
#include "platform/gdiplus/gdiplus.h"

namespace ui {

struct FontEntry {
  FontEntry() = default;
  ~FontEntry();
  FontEntry(const FontEntry&) = delete;
  FontEntry& operator=(const FontEntry&) = delete;

  HFONT handle = nullptr;  // owned
  std::wstring faceName;
  int size = 0;
  bool bold = false;
  bool underline = false;
  bool italic = false;
  std::unique_ptr<Gdiplus::Font> gdiplusFont;  // text is drawn with GDI+ only when present
};

}  // namespace ui
