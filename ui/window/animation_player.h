// An animation player with an easing profile: a speed-up phase, an optional constant-speed
// phase and a slow-down phase. The total time is either given, and then the accelerations
// follow from it, or computed from a given acceleration. UI thread only.
#pragma once

#include "ui/window/animation_player_base.h"

namespace ui {

class AnimationPlayer : public AnimationPlayerBase {
 public:
  AnimationPlayer() = default;
  ~AnimationPlayer() override = default;

  void Init() override;
  // Computes the profile from the values, times and ratios set, then plays.
  void Play() override;
  int GetCurrentValue() override;
  // Accelerations in value units per ms²; a given one lets the profile compute the time.
  virtual void SetSpeedUpFactor(double factor);
  virtual void SetSpeedDownFactor(double factor);

  // Fractions of the total time spent speeding up and slowing down.
  void SetSpeedUpRatio(double ratio) { speedUpRatio_ = ratio; }
  void SetSpeedDownRatio(double ratio) { speedDownRatio_ = ratio; }
  // Value units per ms for a profile without speed-up and slow-down.
  void SetLinearSpeed(double speed) { constantSpeed_ = speed; }
  void SetMaxTotalTime(int ms) { maxTotalTime_ = ms; }
  double GetSpeedUpFactor() const { return speedUpFactor_; }
  double GetSpeedDownFactor() const { return speedDownFactor_; }

 private:
  void ComputeProfile();
  // The acceleration of the first phase present, for the distance in the total time.
  void FactorForTotalTime(double distance);
  // The missing acceleration from the known one; returns the speed-up speed (the speed-up
  // factor times its ratio).
  double DeriveFactors();

  double speedUpRatio_ = 0;
  double speedDownRatio_ = 0;
  double speedUpTime_ = 0;
  double constantSpeed_ = 0;
  double constantTime_ = 0;
  double speedDownTime_ = 0;
  double speedUpFactor_ = 0;
  double speedDownFactor_ = 0;
  double endOfSpeedUpSpeed_ = 0;
  int maxTotalTime_ = kMaxTotalTime;

  static constexpr int kMaxTotalTime = 1000000;
};

}  // namespace ui
