#include "ui/window/animation_player.h"

#include <cmath>
#include <cstdlib>

namespace ui {

void AnimationPlayer::Init() {
  AnimationPlayerBase::Init();
  speedUpRatio_ = 0;
  speedDownRatio_ = 0;
  speedUpTime_ = 0;
  constantSpeed_ = 0;
  constantTime_ = 0;
  speedDownTime_ = 0;
  speedUpFactor_ = 0;
  speedDownFactor_ = 0;
  endOfSpeedUpSpeed_ = 0;
  maxTotalTime_ = kMaxTotalTime;
}

void AnimationPlayer::Play() {
  ComputeProfile();
  AnimationPlayerBase::Play();
}

void AnimationPlayer::SetSpeedUpFactor(double factor) { speedUpFactor_ = factor; }

void AnimationPlayer::SetSpeedDownFactor(double factor) { speedDownFactor_ = factor; }

void AnimationPlayer::ComputeProfile() {
  const double distance = std::abs(endValue_ - startValue_);
  const double u = speedUpRatio_;
  const double w = speedDownRatio_;
  // A time that is not a number or beyond the maximum (a zero speed or acceleration) is
  // capped, so the conversion to int stays defined.
  const auto capped = [this](double time) {
    return time <= maxTotalTime_ ? static_cast<int>(time) : maxTotalTime_;
  };
  if (u == 0 && w == 0) {
    if (totalTime_ == -1) {
      totalTime_ = capped(distance / constantSpeed_);
    } else {
      constantSpeed_ = distance / totalTime_;
    }
    constantTime_ = totalTime_;
    return;
  }
  if (totalTime_ != -1) FactorForTotalTime(distance);
  double speedUpSpeed = DeriveFactors();
  if (totalTime_ == -1) {
    const double m = 1 - u - w;
    const double time = std::sqrt(
        distance / (speedUpFactor_ * u * u + 2 * m * speedUpSpeed - w * speedDownFactor_ * w));
    totalTime_ = capped(time);
    if (!(time <= maxTotalTime_)) {
      FactorForTotalTime(distance);
      speedUpSpeed = DeriveFactors();
    }
  }
  const double total = totalTime_;
  constantSpeed_ = 2 * speedUpSpeed * total;
  endOfSpeedUpSpeed_ = constantSpeed_;
  speedUpTime_ = total * u;
  speedDownTime_ = total * w;
  constantTime_ = total - total * u - total * w;
}

void AnimationPlayer::FactorForTotalTime(double distance) {
  const double u = speedUpRatio_;
  const double w = speedDownRatio_;
  const double m = 1 - u - w;
  const double squared = static_cast<double>(totalTime_) * totalTime_;
  if (u != 0) {
    speedUpFactor_ = distance / ((2 * m * u + u * u + w * u) * squared);
  } else {
    speedDownFactor_ = -distance / ((2 * m * w + w * w + u * w) * squared);
  }
}

double AnimationPlayer::DeriveFactors() {
  const double u = speedUpRatio_;
  const double w = speedDownRatio_;
  if (speedUpFactor_ != 0 && u != 0) {
    const double speed = speedUpFactor_ * u;
    if (w != 0) speedDownFactor_ = -speed / w;
    return speed;
  }
  if (speedDownFactor_ != 0 && w != 0) {
    const double speed = -speedDownFactor_ * w;
    if (u != 0) speedUpFactor_ = speed / u;
    return speed;
  }
  return 0;
}

int AnimationPlayer::GetCurrentValue() {
  const double t = elapsed_;
  if (t >= totalTime_) return endValue_;
  const double s1 = speedUpTime_;
  const double c = constantTime_;
  double distance = 0;
  if (t <= s1) {
    distance = speedUpFactor_ * t * t;
  } else if (t <= s1 + c) {
    distance = speedUpFactor_ * s1 * s1 + (t - s1) * constantSpeed_;
  } else {
    const double slowing = t - s1 - c;
    distance = speedUpFactor_ * s1 * s1 + c * constantSpeed_ +
               speedDownFactor_ * slowing * slowing + slowing * endOfSpeedUpSpeed_;
  }
  const int moved = static_cast<int>(distance);
  return endValue_ > startValue_ ? startValue_ + moved : startValue_ - moved;
}

}  // namespace ui
