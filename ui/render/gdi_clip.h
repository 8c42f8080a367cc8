// Clips a DC to a rectangle or a rounded rectangle given in logical coordinates; each clip
// saves the DC's state, so ClearClip removes the innermost one.
#pragma once

#include "ui/render/i_clip.h"

namespace ui {

class GdiClip : public IClip {
 public:
  void CreateClip(HDC hdc, const RECT& rect) override;
  void CreateRoundClip(HDC hdc, const RECT& rect, int width, int height) override;
  void ClearClip(HDC hdc) override;

 private:
  static void Intersect(HDC hdc, HRGN region);
  static RECT ToDevice(HDC hdc, const RECT& rect);
};

}  // namespace ui
