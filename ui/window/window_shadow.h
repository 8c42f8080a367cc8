// The shadow settings every window carries: whether a shadow ring is attached around the
// content, its image and its insets, and the shadow box that draws the ring once a root is
// wrapped in it.
#pragma once

#include <memory>
#include <string>

#include "base/weak_callback.h"
#include "platform/win_types.h"

namespace ui {

class Box;
class Control;

class Shadow {
 public:
  // The border round of the content inside the ring, before DPI scaling.
  static constexpr SIZE kContentBorderRound{3, 3};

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
  // The inset in use while the window is maximised (none) or restored (the saved one).
  void SetCurrentShadowCorner(const RECT& inset) { currentInset_ = inset; }

  // The control to attach as the window root: the root itself without a shadow, else a new
  // shadow box holding it, padded by the current inset and painted with the shadow image.
  Control* AttachShadow(Control* root);
  // The shadow box made last, or null when there is none (any more).
  Box* GetShadowBox() const;

 private:
  bool attached_ = true;
  bool roundCorner_ = true;
  std::wstring image_ = L"file='../public/bk_shadow.png' corner='30,30,30,30'";
  RECT unscaledInset_{14, 14, 14, 14};
  RECT currentInset_{14, 14, 14, 14};
  RECT savedInset_{14, 14, 14, 14};
  Box* shadowBox_ = nullptr;  // borrowed: the window's root, valid while the flag lives
  std::weak_ptr<base::WeakFlag> shadowBoxAlive_;
};

}  // namespace ui
