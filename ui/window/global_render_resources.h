// The render layer's view of the global resources: fonts by id, colours by name, DPI scaling.
#pragma once

#include "ui/render/render_resources.h"

namespace ui {

class GlobalRenderResources : public IRenderResources {
 public:
  Gdiplus::Font* GetFont(const std::wstring& fontId) override;
  DWORD GetColor(const std::wstring& name) override;
  RECT ScaleRect(const RECT& rect) override;
};

}  // namespace ui
