// Applies the attributes of a skin's Window element to a window: its initial, minimum and
// maximum sizes, edging, sizing border, caption, title, round corner and shadow. Attributes run
// in document order, so the shadow state at each one decides whether its inset is added.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace ui {

class MarkupNode;
class Window;

class WindowSkinSettings {
 public:
  // Unknown attribute names are ignored.
  static void Apply(MarkupNode& node, Window& window);

 private:
  static void ApplyOne(const std::wstring& name, const std::wstring& value, Window& window);
  // The window's shadow inset, all zero when no shadow is attached.
  static RECT AttachedInset(const Window& window);
  // A minimum or maximum size: scaled, with the inset added to each non-zero value.
  static SIZE LimitSize(const std::wstring& value, const Window& window);
  // Initial size from the owner window, less x and y.
  static void Expand(const std::wstring& value, Window& window);
  // Initial height as a fraction of the monitor's work area, within the size limits.
  static void HeightPercent(const std::wstring& value, Window& window);
};

}  // namespace ui
