/*
 * Builds the animation players of one control and runs them when it is shown or hidden. Adding
 * stores one player per type, whose value callback drives a setter of the control: alpha, hot
 * alpha, fixed size or render offset. Fades run for a fixed time, while growing and sliding are
 * timed by a speed-up factor and take their range from the size measured when they are added.
 * Showing and hiding use the same stored players, forwards or in reverse; the hover fade takes no
 * part in either.
 */
#include "ui/controls/control_animations.h"

#include "ui/controls/control.h"

namespace ui {
namespace {

constexpr double kSpeedUpRatio = 0.3;
constexpr double kSpeedDownRatio = 0.7;
constexpr int kFadeMs = 250;
constexpr double kGrowFactor = 0.00084;
constexpr double kSlideFactor = 0.006;
// The offset of a slide when the control has no size of its own yet.
constexpr int kDefaultSlideOffset = 100;
// The show animations, in the order they start.
constexpr int kShowTypes[] = {kAnimationAlpha,           kAnimationWidth,
                              kAnimationHeight,          kAnimationInoutXFromLeft,
                              kAnimationInoutXFromRight, kAnimationInoutYFromTop,
                              kAnimationInoutYFromBottom};

int SlideOffset(int size) { return size > 0 ? size : kDefaultSlideOffset; }

}  // namespace

AnimationPlayer* ControlAnimations::Add(int type, void (*apply)(Control& control, int value)) {
  auto player = std::make_unique<AnimationPlayer>();
  player->SetSpeedUpRatio(kSpeedUpRatio);
  player->SetSpeedDownRatio(kSpeedDownRatio);
  Control* control = owner_;
  player->SetCallback(
      control->MakeWeakCallback([control, apply](int value) { apply(*control, value); }));
  AnimationPlayer* added = player.get();
  // Assigning over an existing entry deletes the old player, so a pointer returned earlier for
  // this type must not be kept.
  players_[type] = std::move(player);
  return added;
}

AnimationPlayer* ControlAnimations::AddAccelerated(int type,
                                                   void (*apply)(Control& control, int value),
                                                   int start, int end, double speedUpFactor) {
  AnimationPlayer* player = Add(type, apply);
  player->SetStartValue(start);
  player->SetEndValue(end);
  player->SetSpeedUpFactor(speedUpFactor);
  return player;
}

AnimationPlayer* ControlAnimations::AddFade(int type, void (*apply)(Control& control, int value)) {
  AnimationPlayer* player = Add(type, apply);
  player->SetStartValue(0);
  player->SetEndValue(255);
  player->SetTotalTime(kFadeMs);
  return player;
}

AnimationPlayer* ControlAnimations::Remove(int type) {
  players_.erase(type);
  return nullptr;
}

AnimationPlayer* ControlAnimations::SetFadeAlpha(bool add) {
  AnimationPlayer* player =
      add ? AddFade(kAnimationAlpha, [](Control& c, int value) { c.SetAlpha(value); })
          : Remove(kAnimationAlpha);
  // Alpha 0 makes PaintWithAlpha skip the control until the player raises it; removing must
  // restore 255, or the control could stay unseen.
  owner_->SetAlpha(add ? 0 : 255);
  return player;
}

AnimationPlayer* ControlAnimations::SetHoverFade(bool add) {
  return add ? AddFade(kAnimationHot, [](Control& c, int value) { c.SetHotAlpha(value); })
             : Remove(kAnimationHot);
}

AnimationPlayer* ControlAnimations::SetFadeHeight(bool add) {
  if (!add) return Remove(kAnimationHeight);
  // The end height is measured now and stays fixed, so a later change of content or size does not
  // reach the player.
  return AddAccelerated(
      kAnimationHeight, [](Control& c, int value) { c.SetFixedHeight(value, false); }, 0,
      EstimatedSize().cy, kGrowFactor);
}

AnimationPlayer* ControlAnimations::SetFadeWidth(bool add) {
  if (!add) return Remove(kAnimationWidth);
  return AddAccelerated(
      kAnimationWidth, [](Control& c, int value) { c.SetFixedWidth(value, true, false); }, 0,
      EstimatedSize().cx, kGrowFactor);
}

AnimationPlayer* ControlAnimations::SetSlideX(bool add, bool fromRight) {
  const int type = fromRight ? kAnimationInoutXFromRight : kAnimationInoutXFromLeft;
  if (!add) return Remove(type);
  const int offset = SlideOffset(EstimatedSize().cx);
  // The signs follow from the render offset moving the window origin, not the drawing: an offset
  // of 120 draws 120 pixels further left, so the slide from the left runs from 120 to 0.
  return AddAccelerated(
      type, [](Control& c, int value) { c.SetRenderOffsetX(value); }, fromRight ? -offset : offset,
      0, kSlideFactor);
}

AnimationPlayer* ControlAnimations::SetSlideY(bool add, bool fromBottom) {
  const int type = fromBottom ? kAnimationInoutYFromBottom : kAnimationInoutYFromTop;
  if (!add) return Remove(type);
  const int offset = SlideOffset(EstimatedSize().cy);
  return AddAccelerated(
      type, [](Control& c, int value) { c.SetRenderOffsetY(value); }, fromBottom ? -offset : offset,
      0, kSlideFactor);
}

AnimationPlayer* ControlAnimations::GetPlayer(int type) const {
  const auto found = players_.find(type);
  return found == players_.end() ? nullptr : found->second.get();
}

void ControlAnimations::PlayShow() {
  owner_->SetVisible(true);
  for (const int type : kShowTypes) {
    if (AnimationPlayer* player = GetPlayer(type)) {
      // Drops the hide callback a previous PlayHide left here; otherwise finishing the show would
      // hide the control again.
      player->SetCompleteCallback(nullptr);
      player->Continue();
    }
  }
}

void ControlAnimations::PlayHide() {
  Control* control = owner_;
  const auto hide = control->MakeWeakCallback([control] { control->SetVisible(false); });
  bool any = false;
  for (const int type : kShowTypes) {
    if (AnimationPlayer* player = GetPlayer(type)) {
      any = true;
      // All players share one callback, so the shortest animation decides when the control
      // disappears.
      player->SetCompleteCallback(hide);
      player->Reverse();
    }
  }
  if (!any) owner_->SetVisible(false);
}

SIZE ControlAnimations::EstimatedSize() const {
  // A bound this large keeps the available space from limiting the estimate.
  constexpr LONG kUnbounded = 999999;
  return owner_->MeasureSize(SIZE{kUnbounded, kUnbounded});
}

}  // namespace ui
