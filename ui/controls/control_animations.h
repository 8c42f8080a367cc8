// The animations of one control, switched on by its attributes: the hover fade of its hot
// state, and the show animations (alpha fade, growing width or height, slides in from the four
// sides) that play forwards when the control is shown with animation and backwards when it is
// hidden. Owned by the control. UI thread only.
#pragma once

#include <map>
#include <memory>

#include "platform/win_types.h"
#include "ui/window/animation_player.h"

namespace ui {

class Control;

enum AnimationType {
  kAnimationAlpha = 1,
  kAnimationHeight = 2,
  kAnimationWidth = 3,
  kAnimationHot = 4,
  kAnimationInoutXFromLeft = 5,
  kAnimationInoutXFromRight = 6,
  kAnimationInoutYFromTop = 7,
  kAnimationInoutYFromBottom = 8,
};

class ControlAnimations {
 public:
  explicit ControlAnimations(Control* owner) : owner_(owner) {}
  ControlAnimations(const ControlAnimations&) = delete;
  ControlAnimations& operator=(const ControlAnimations&) = delete;

  // Each setter adds (true) the player of its type, replacing the one there, and returns it;
  // false removes it and returns null.
  // Also sets the control's alpha to 0 on adding and back to 255 on removing.
  AnimationPlayer* SetFadeAlpha(bool add);
  AnimationPlayer* SetFadeHeight(bool add);
  AnimationPlayer* SetFadeWidth(bool add);
  AnimationPlayer* SetHoverFade(bool add);
  AnimationPlayer* SetSlideX(bool add, bool fromRight);
  AnimationPlayer* SetSlideY(bool add, bool fromBottom);

  // The player of the type, or null.
  AnimationPlayer* GetPlayer(int type) const;

  // Shows the control and plays its show animations forwards.
  void PlayShow();
  // Plays the show animations backwards and hides the control as soon as the first of them
  // completes; without any it hides the control at once.
  void PlayHide();

 private:
  // Stores a new player of the type with the common easing ratios and a value callback bound
  // weakly to the control.
  AnimationPlayer* Add(int type, void (*apply)(Control& control, int value));
  // A fade from 0 to 255 in 250 ms.
  AnimationPlayer* AddFade(int type, void (*apply)(Control& control, int value));
  // Deletes the player of the type; returns null.
  AnimationPlayer* Remove(int type);
  // The player of a growing or sliding control: from start to end, timed by the acceleration.
  AnimationPlayer* AddAccelerated(int type, void (*apply)(Control& control, int value), int start,
                                  int end, double speedUpFactor);
  SIZE EstimatedSize() const;

  Control* owner_;
  std::map<int, std::unique_ptr<AnimationPlayer>> players_;
};

}  // namespace ui
