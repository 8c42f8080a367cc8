#include "ui/window/animation_player_base.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "ui/window/timer_clock.h"
#include "ui/window/timer_manager.h"

namespace ui {

void AnimationPlayerBase::Init() {
  totalTime_ = -1;
  startValue_ = 0;
  endValue_ = 0;
  currentValue_ = 0;
  elapsed_ = 0;
  stepInterval_ = 0;
  lastCounter_ = 0;
  frequency_ = 0;
  playing_ = false;
  reversed_ = false;
}

void AnimationPlayerBase::Reset() {
  stepTimerFlag_.Revoke();
  Init();
}

void AnimationPlayerBase::Start() {
  stepTimerFlag_.Revoke();
  elapsed_ = 0;
  reversed_ = false;
  Play();
}

void AnimationPlayerBase::Stop() { stepTimerFlag_.Revoke(); }

void AnimationPlayerBase::Continue() {
  stepTimerFlag_.Revoke();
  if (reversed_) TurnAround();
  reversed_ = false;
  Play();
  firstPlayPending_ = false;
}

void AnimationPlayerBase::Reverse() {
  stepTimerFlag_.Revoke();
  if (!reversed_) TurnAround();
  if (firstPlayPending_) elapsed_ = 0;
  reversed_ = true;
  Play();
  firstPlayPending_ = false;
}

void AnimationPlayerBase::TurnAround() {
  std::swap(startValue_, endValue_);
  currentValue_ = startValue_;
  elapsed_ = std::max(0.0, totalTime_ - elapsed_);
}

void AnimationPlayerBase::Play() {
  TimerManager& timers = TimerManager::GetInstance();
  frequency_ = timers.GetClock().Frequency();
  lastCounter_ = timers.GetClock().Now();
  playing_ = true;
  if (endValue_ == startValue_) {
    Complete();
    return;
  }
  const int distance = std::abs(endValue_ - startValue_);
  stepInterval_ = totalTime_ > 0 ? static_cast<uint32_t>(totalTime_ / distance) : 0;
  if (stepInterval_ == 0) stepInterval_ = 1;
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  Step();
  // The first step may already have finished the run (or destroyed the player): a timer
  // added then would report the end and complete a second time.
  if (alive.expired() || !playing_) return;
  timers.AddTimer(stepTimerFlag_.GetWeakFlag(), MakeWeakCallback([this] { Step(); }), stepInterval_,
                  -1);
}

void AnimationPlayerBase::Step() {
  const int64_t now = TimerManager::GetInstance().GetClock().Now();
  elapsed_ += static_cast<double>(now - lastCounter_) * 1000.0 / frequency_;
  lastCounter_ = now;
  const int value = GetCurrentValue();
  const bool reachedEnd = (startValue_ < endValue_ && value >= endValue_) ||
                          (startValue_ > endValue_ && value <= endValue_);
  if (reachedEnd) {
    // The end is stored before the callbacks run: one of them may start the next run.
    currentValue_ = endValue_;
    const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
    Report(endValue_);
    if (!alive.expired()) Complete();
    return;
  }
  const bool changed = value != currentValue_;
  currentValue_ = value;
  if (changed) Report(value);
}

void AnimationPlayerBase::Report(int value) {
  if (!valueCallback_) return;
  // A copy, since the callback may replace it or destroy the player.
  const AnimationValueCallback callback = valueCallback_;
  callback(value);
}

void AnimationPlayerBase::Complete() {
  stepTimerFlag_.Revoke();
  playing_ = false;
  // Last, since the callback may start the player again or destroy it.
  if (completeCallback_) {
    const AnimationCompleteCallback callback = completeCallback_;
    callback();
  }
}

}  // namespace ui
