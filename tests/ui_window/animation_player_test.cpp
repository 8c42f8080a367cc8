#include "ui/window/animation_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/ui_window/driven_timers.h"

namespace ui {
namespace {

// A player with the easing the framework's fades use, recording what it reports.
class AnimationPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player_.SetSpeedUpRatio(0.3);
    player_.SetSpeedDownRatio(0.7);
    player_.SetCallback([this](int value) { values_.push_back(value); });
    player_.SetCompleteCallback([this] { ++completions_; });
  }
  void Fade(int start, int end, int ms) {
    player_.SetStartValue(start);
    player_.SetEndValue(end);
    player_.SetTotalTime(ms);
  }
  // Polls every 16 ms from the current time up to `ms`, and then at `ms`.
  void RunUntil(int64_t ms) {
    for (int64_t at = timers_.NowMs() + 16; at < ms; at += 16) timers_.PollAt(at);
    timers_.PollAt(ms);
  }
  bool Ascending() const {
    for (size_t i = 1; i < values_.size(); ++i) {
      if (values_[i] <= values_[i - 1]) return false;
    }
    return true;
  }
  bool Descending() const {
    for (size_t i = 1; i < values_.size(); ++i) {
      if (values_[i] >= values_[i - 1]) return false;
    }
    return true;
  }

  InstalledDrivenTimers timers_;
  AnimationPlayer player_;
  std::vector<int> values_;
  int completions_ = 0;
};

TEST_F(AnimationPlayerTest, AFadeReportsRisingValuesAndTheEndLastThenStopsItsTimer) {
  Fade(0, 255, 250);
  player_.Start();
  EXPECT_TRUE(player_.IsPlaying());
  EXPECT_EQ(player_.GetStepInterval(), 1u);  // 250 ms over 255 units
  RunUntil(249);
  EXPECT_EQ(completions_, 0);
  ASSERT_FALSE(values_.empty());
  EXPECT_LT(values_.back(), 255);
  timers_.PollAt(250);
  EXPECT_EQ(values_.back(), 255);
  EXPECT_TRUE(Ascending());
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(player_.IsPlaying());
  EXPECT_EQ(timers_.poll().runningId, 0u);
  timers_.PollAt(400);
  EXPECT_EQ(completions_, 1);
}

// The hover fade's use: Continue on enter, Reverse on leave.
TEST_F(AnimationPlayerTest, ReversingHalfWayTurnsAroundAtTheMirroredTime) {
  Fade(0, 255, 250);
  player_.Continue();
  RunUntil(125);
  const int reached = player_.GetValue();
  values_.clear();
  player_.Reverse();
  EXPECT_EQ(player_.GetStartValue(), 255);
  EXPECT_EQ(player_.GetEndValue(), 0);
  EXPECT_DOUBLE_EQ(player_.GetElapsedTime(), 125);
  // The way back goes on from 125 ms into its own run: as far from 255 as the forward run
  // had come from 0. It ends at 0 after the 125 ms that remained.
  ASSERT_FALSE(values_.empty());
  EXPECT_EQ(values_.front(), 255 - reached);
  RunUntil(250);
  EXPECT_TRUE(Descending());
  EXPECT_EQ(values_.back(), 0);
  EXPECT_EQ(completions_, 1);
}

TEST_F(AnimationPlayerTest, ReverseOnANeverPlayedPlayerRunsTheWholeWayBack) {
  Fade(0, 255, 250);
  player_.Reverse();
  EXPECT_TRUE(player_.IsReversed());
  EXPECT_DOUBLE_EQ(player_.GetElapsedTime(), 0);
  RunUntil(249);
  EXPECT_EQ(completions_, 0);
  timers_.PollAt(250);
  EXPECT_GT(values_.front(), 200);
  EXPECT_TRUE(Descending());
  EXPECT_EQ(values_.back(), 0);
  EXPECT_EQ(completions_, 1);
}

TEST_F(AnimationPlayerTest, ContinueAfterReverseRunsForwardsFromWhereItTurned) {
  Fade(0, 255, 250);
  player_.Continue();
  RunUntil(100);
  player_.Reverse();
  RunUntil(150);  // 50 ms back
  player_.Continue();
  EXPECT_FALSE(player_.IsReversed());
  EXPECT_EQ(player_.GetStartValue(), 0);
  EXPECT_DOUBLE_EQ(player_.GetElapsedTime(), 50);  // 250 - 200 elapsed backwards
  values_.clear();
  RunUntil(349);  // the 200 ms left
  EXPECT_EQ(completions_, 0);
  timers_.PollAt(350);
  EXPECT_TRUE(Ascending());
  EXPECT_EQ(values_.back(), 255);
  EXPECT_EQ(completions_, 1);
}

TEST_F(AnimationPlayerTest, StopKeepsThePositionAndEqualValuesCompleteAtOnce) {
  Fade(0, 255, 250);
  player_.Start();
  RunUntil(100);
  player_.Stop();
  const size_t reported = values_.size();
  const double elapsed = player_.GetElapsedTime();
  RunUntil(300);
  EXPECT_EQ(values_.size(), reported);
  EXPECT_DOUBLE_EQ(player_.GetElapsedTime(), elapsed);
  EXPECT_EQ(completions_, 0);

  values_.clear();
  Fade(40, 40, 250);
  player_.Start();
  EXPECT_TRUE(values_.empty());
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(player_.IsPlaying());
}

// A run whose first step is already at the end completes once, without a timer left behind.
TEST_F(AnimationPlayerTest, AZeroTimeRunCompletesOnceInItsFirstStep) {
  Fade(0, 10, 0);
  player_.Start();
  EXPECT_EQ(values_, std::vector<int>{10});
  EXPECT_EQ(completions_, 1);
  RunUntil(100);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(values_.size(), 1u);
}

TEST_F(AnimationPlayerTest, APlayerWithoutValueCallbackStillCompletes) {
  player_.SetCallback(nullptr);
  Fade(0, 100, 100);
  player_.Start();
  RunUntil(100);
  EXPECT_EQ(player_.GetValue(), 100);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(timers_.poll().runningId, 0u);
}

TEST_F(AnimationPlayerTest, ADestroyedPlayerReportsNothingMore) {
  auto player = std::make_unique<AnimationPlayer>();
  int reports = 0;
  player->SetCallback([&reports](int) { ++reports; });
  player->SetStartValue(0);
  player->SetEndValue(100);
  player->SetTotalTime(200);
  player->Start();
  RunUntil(50);
  const int before = reports;
  player.reset();
  RunUntil(300);
  EXPECT_EQ(reports, before);
  EXPECT_EQ(timers_.poll().runningId, 0u);
}

TEST_F(AnimationPlayerTest, AResetPlayerIsIdleWithItsDefaults) {
  Fade(0, 255, 250);
  player_.Start();
  RunUntil(50);
  player_.Reset();
  EXPECT_FALSE(player_.IsPlaying());
  EXPECT_EQ(player_.GetTotalTime(), -1);
  EXPECT_EQ(player_.GetEndValue(), 0);
  const size_t reported = values_.size();
  RunUntil(300);
  EXPECT_EQ(values_.size(), reported);
}

// The profile: the total time from an acceleration, or the accelerations from a given time.
TEST_F(AnimationPlayerTest, TheProfileComputesTheTotalTimeFromTheAcceleration) {
  struct Case {
    int distance;
    double speedUpFactor;
    double speedUpRatio;
    double speedDownRatio;
    double linearSpeed;
    int expectedMs;
  };
  const Case cases[] = {
      {200, 0.00084, 0.3, 0.7, 0, 890},    // a growing width of 200
      {100, 0.006, 0.3, 0.7, 0, 235},      // a slide with the default offset
      {100, 0.006, 1.0, 0, 0, 129},        // speed-up only: sqrt(100 / 0.006)
      {100, 0, 0, 0, 0.5, 200},            // linear: distance over speed
      {100, 1e-12, 0.3, 0.7, 0, 1000000},  // capped at the maximum
      {100, 0, 0.3, 0.7, 0, 1000000},      // no acceleration at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedMs);
    AnimationPlayer player;
    player.SetSpeedUpRatio(c.speedUpRatio);
    player.SetSpeedDownRatio(c.speedDownRatio);
    player.SetSpeedUpFactor(c.speedUpFactor);
    player.SetLinearSpeed(c.linearSpeed);
    player.SetStartValue(0);
    player.SetEndValue(c.distance);
    player.Start();
    EXPECT_EQ(player.GetTotalTime(), c.expectedMs);
  }
}

// A computed time beyond a lowered maximum is capped, and the acceleration is recomputed so
// that the distance is still covered in that time.
TEST_F(AnimationPlayerTest, ACappedTimeRecomputesTheAcceleration) {
  player_.SetSpeedUpFactor(0.003);
  player_.SetMaxTotalTime(650);
  player_.SetStartValue(-1000);
  player_.SetEndValue(0);
  player_.Start();
  EXPECT_EQ(player_.GetTotalTime(), 650);
  EXPECT_DOUBLE_EQ(player_.GetSpeedUpFactor(), 1000 / (0.3 * 650 * 650));
  timers_.PollAt(640);
  EXPECT_NEAR(player_.GetValue(), 0, 2);
  EXPECT_EQ(completions_, 0);
  timers_.PollAt(650);
  EXPECT_EQ(completions_, 1);
}

TEST_F(AnimationPlayerTest, TheValueFollowsTheSpeedUpAndSlowDownPhases) {
  Fade(100, 0, 1000);  // downwards, so values count from the start
  player_.Start();
  // Without a constant phase the speed-up covers 30 % of the way in 30 % of the time.
  timers_.PollAt(300);
  EXPECT_NEAR(player_.GetValue(), 70, 1);
  // The slow-down ends at speed 0: the last 10 % of the time cover about 1 % of the way.
  timers_.PollAt(900);
  EXPECT_NEAR(player_.GetValue(), 1, 1);
  timers_.PollAt(1000);
  EXPECT_EQ(player_.GetValue(), 0);
  EXPECT_GT(player_.GetSpeedUpFactor(), 0);
  EXPECT_LT(player_.GetSpeedDownFactor(), 0);
}

}  // namespace
}  // namespace ui
