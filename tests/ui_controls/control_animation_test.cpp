#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/ui_window/driven_timers.h"
#include "ui/controls/control.h"
#include "ui/controls/control_animations.h"

namespace ui {
namespace {

class ControlAnimation : public ::testing::Test {
 protected:
  // A 200 by 50 control whose estimated size is its fixed size.
  void SetUp() override {
    control_.SetAttribute(L"width", L"200");
    control_.SetAttribute(L"height", L"50");
  }
  AnimationPlayer* Player(int type) { return control_.GetAnimations().GetPlayer(type); }

  InstalledDrivenTimers timers_;
  Control control_;
};

// Each show attribute makes its player with its values and timing, and the values land on the
// control's own field.
TEST_F(ControlAnimation, TheShowAttributesMakeTheirPlayersAndApplyTheValues) {
  struct Case {
    const wchar_t* attribute;
    int type;
    int start;
    int end;
    int totalMs;
    std::function<int(Control&)> field;
  };
  const Case cases[] = {
      {L"fadealpha", kAnimationAlpha, 0, 255, 250, [](Control& c) { return c.GetAlpha(); }},
      {L"fadewidth", kAnimationWidth, 0, 200, 890, [](Control& c) { return c.GetFixedWidth(); }},
      {L"fadeheight", kAnimationHeight, 0, 50, 445, [](Control& c) { return c.GetFixedHeight(); }},
      {L"fadeinoutxfromleft", kAnimationInoutXFromLeft, 200, 0, 333,
       [](Control& c) { return static_cast<int>(c.GetRenderOffset().x); }},
      {L"fadeinoutxfromright", kAnimationInoutXFromRight, -200, 0, 333,
       [](Control& c) { return static_cast<int>(c.GetRenderOffset().x); }},
      {L"fadeinoutyfromtop", kAnimationInoutYFromTop, 50, 0, 166,
       [](Control& c) { return static_cast<int>(c.GetRenderOffset().y); }},
      {L"fadeinoutyfrombottom", kAnimationInoutYFromBottom, -50, 0, 166,
       [](Control& c) { return static_cast<int>(c.GetRenderOffset().y); }},
  };
  int64_t now = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    Control control;
    control.SetAttribute(L"width", L"200");
    control.SetAttribute(L"height", L"50");
    control.SetAttribute(c.attribute, L"true");
    AnimationPlayer* player = control.GetAnimations().GetPlayer(c.type);
    ASSERT_NE(player, nullptr);
    control.SetVisibleAnimated(true);
    EXPECT_EQ(player->GetStartValue(), c.start);
    EXPECT_EQ(player->GetEndValue(), c.end);
    EXPECT_EQ(player->GetTotalTime(), c.totalMs);
    timers_.PollAt(now + c.totalMs / 2);
    EXPECT_EQ(c.field(control), player->GetValue());
    EXPECT_NE(player->GetValue(), c.start);
    EXPECT_NE(player->GetValue(), c.end);
    now += c.totalMs;
    timers_.PollAt(now);
    EXPECT_EQ(c.field(control), c.end);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(control.IsVisible());
  }
}

TEST_F(ControlAnimation, AddingTheAlphaFadeHidesTheControlsAlphaAndRemovingRestoresIt) {
  control_.SetAttribute(L"fadealpha", L"true");
  EXPECT_EQ(control_.GetAlpha(), 0);
  control_.SetAttribute(L"fadealpha", L"false");
  EXPECT_EQ(control_.GetAlpha(), 255);
  EXPECT_EQ(Player(kAnimationAlpha), nullptr);
  control_.SetAttribute(L"fadeinoutxfromleft", L"true");
  control_.SetAttribute(L"fadeinoutxfromleft", L"false");
  EXPECT_EQ(Player(kAnimationInoutXFromLeft), nullptr);
}

TEST_F(ControlAnimation, ASlideOfAControlWithoutSizeUsesAnOffsetOf100) {
  Control sizeless;
  AnimationPlayer* fromRight = sizeless.GetAnimations().SetSlideX(true, true);
  AnimationPlayer* fromTop = sizeless.GetAnimations().SetSlideY(true, false);
  EXPECT_EQ(fromRight->GetStartValue(), -100);
  EXPECT_EQ(fromTop->GetStartValue(), 100);
  fromRight->Start();
  EXPECT_EQ(fromRight->GetTotalTime(), 235);
}

TEST_F(ControlAnimation, HidingWithoutShowAnimationsIsImmediate) {
  control_.SetAttribute(L"fadehot", L"true");  // the hover fade takes no part
  control_.SetVisibleAnimated(false);
  EXPECT_FALSE(control_.IsVisible());
  control_.SetVisibleAnimated(true);
  EXPECT_TRUE(control_.IsVisible());
}

// The control stays visible while it fades out and goes as soon as the shortest run ends.
TEST_F(ControlAnimation, HidingPlaysTheShowAnimationsBackwardsAndHidesWhenTheFirstEnds) {
  control_.SetAttribute(L"fadealpha", L"true");  // 250 ms
  control_.SetAttribute(L"fadewidth", L"true");  // 890 ms
  control_.SetVisibleAnimated(true);
  timers_.PollAt(1000);
  EXPECT_EQ(control_.GetAlpha(), 255);
  EXPECT_EQ(control_.GetFixedWidth(), 200);

  control_.SetVisibleAnimated(false);
  EXPECT_TRUE(Player(kAnimationAlpha)->IsReversed());
  EXPECT_TRUE(Player(kAnimationWidth)->IsReversed());
  timers_.PollAt(1249);
  EXPECT_TRUE(control_.IsVisible());
  EXPECT_GT(control_.GetAlpha(), 0);
  timers_.PollAt(1250);
  EXPECT_EQ(control_.GetAlpha(), 0);
  EXPECT_FALSE(control_.IsVisible());
  EXPECT_TRUE(Player(kAnimationWidth)->IsPlaying());

  // Showing again runs forwards and no longer hides at the end.
  control_.SetVisibleAnimated(true);
  EXPECT_TRUE(control_.IsVisible());
  timers_.PollAt(3000);
  EXPECT_TRUE(control_.IsVisible());
  EXPECT_EQ(control_.GetAlpha(), 255);
}

// A hot colour or hot image switches the hover fade on; entering fades the hot state in,
// leaving fades it out, and a click ends the fade at full hot.
TEST_F(ControlAnimation, TheHoverFadeFollowsThePointer) {
  const wchar_t* const hotAttributes[] = {L"hotcolor", L"hotimage", L"forehotimage"};
  for (const wchar_t* attribute : hotAttributes) {
    SCOPED_TRACE(attribute);
    Control plain;
    EXPECT_FALSE(plain.HasHotFade());
    plain.SetAttribute(attribute, L"hot_value");
    EXPECT_TRUE(plain.HasHotFade());
  }
  control_.SetAttribute(L"hotcolor", L"hot_red");
  control_.SetPos(RECT{0, 0, 200, 50});
  control_.SendEvent(kEventMouseEnter);
  EXPECT_EQ(control_.GetState(), kControlStateHot);
  timers_.PollAt(100);
  const int halfway = control_.GetHotAlpha();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 255);
  timers_.PollAt(250);
  EXPECT_EQ(control_.GetHotAlpha(), 255);

  control_.SendEvent(kEventMouseLeave);
  timers_.PollAt(500);
  EXPECT_EQ(control_.GetHotAlpha(), 0);

  control_.SendEvent(kEventMouseEnter);
  timers_.PollAt(600);
  control_.SendEvent(kEventMouseButtonDown, 0, 0, 0, POINT{10, 10});
  control_.SendEvent(kEventMouseButtonUp, 0, 0, 0, POINT{10, 10});
  EXPECT_EQ(control_.GetHotAlpha(), 255);
  timers_.PollAt(616);
  EXPECT_EQ(control_.GetHotAlpha(), 255);  // the stopped fade reports nothing more
  EXPECT_EQ(timers_.poll().runningId, 0u);
}

}  // namespace
}  // namespace ui
