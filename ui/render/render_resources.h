// What the render layer takes from the rest of the UI framework: fonts by id, colours by name
// and the DPI rule for rectangles. The global resources install their implementation at
// start-up; until then no font or colour is known and nothing is scaled.
#pragma once

#include <string>

#include "platform/gdiplus/gdiplus.h"

namespace ui {

class IRenderResources {
 public:
  virtual ~IRenderResources() = default;
  // The GDI+ font of a font id (the default font for an empty id); null when none.
  virtual Gdiplus::Font* GetFont(const std::wstring& fontId) = 0;
  // ARGB of a colour name; 0 for an unknown name.
  virtual DWORD GetColor(const std::wstring& name) = 0;
  // The DPI rule for rectangles: left, top, width and height scaled.
  virtual RECT ScaleRect(const RECT& rect) = 0;
};

// The installed resources (borrowed; null uninstalls). UI thread only.
void SetRenderResources(IRenderResources* resources);
IRenderResources* GetRenderResources();

}  // namespace ui
