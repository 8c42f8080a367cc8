/*
 * Forwards the render layer's requests to the global font and colour tables and to the DPI scale,
 * and keeps no state of its own.
 */
#include "ui/window/global_render_resources.h"

#include "ui/window/dpi_scale.h"
#include "ui/window/global_resources.h"

namespace ui {

Gdiplus::Font* GlobalRenderResources::GetFont(const std::wstring& fontId) {
  const FontEntry* entry = GlobalResources::GetFont(fontId);
  // The entry keeps ownership of the font.
  return entry ? entry->gdiplusFont.get() : nullptr;
}

DWORD GlobalRenderResources::GetColor(const std::wstring& name) {
  return GlobalResources::GetTextColor(name);
}

RECT GlobalRenderResources::ScaleRect(const RECT& rect) {
  RECT scaled = rect;
  DpiScale::GetInstance().ScaleRect(scaled);
  return scaled;
}

}  // namespace ui
