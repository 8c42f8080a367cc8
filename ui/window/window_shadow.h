// The shadow settings every window carries: whether a shadow ring is attached around the
// content, its image and its insets. The ring itself is built by the window implementation.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace ui {

class Shadow {
 public:
  // The insets at 96 DPI, scaled once for the current DPI.
  Shadow();

  bool IsAttached() const { return attached_; }
  void SetAttached(bool attached) { attached_ = attached; }
  // The current inset of each side, in pixels.
  const RECT& GetShadowCorner() const { return currentInset_; }
  const RECT& GetSavedShadowCorner() const { return savedInset_; }
  const RECT& GetUnscaledShadowCorner() const { return unscaledInset_; }
  // Takes the insets at 96 DPI; the current and saved insets become them scaled.
  void SetShadowCorner(const RECT& unscaled);
  const std::wstring& GetShadowImage() const { return image_; }
  // A skin's own shadow image has square corners.
  void SetShadowImage(const std::wstring& image);
  bool IsRoundCorner() const { return roundCorner_; }

 private:
  bool attached_ = true;
  bool roundCorner_ = true;
  std::wstring image_;
  RECT unscaledInset_{14, 14, 14, 14};
  RECT currentInset_{14, 14, 14, 14};
  RECT savedInset_{14, 14, 14, 14};
};

}  // namespace ui
