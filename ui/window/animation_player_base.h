// Moves an integer value from a start to an end value over time and reports each new value:
// the timing, play, stop, forward and backward logic of every animation. It is stepped by the
// timer manager and measures elapsed time with the manager's counter, so a busy UI thread
// skips values instead of slowing the animation down. UI thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "base/support_weak_callback.h"
#include "base/weak_callback_flag.h"

namespace ui {

using AnimationValueCallback = std::function<void(int value)>;
using AnimationCompleteCallback = std::function<void()>;

class AnimationPlayerBase : public base::SupportWeakCallback {
 public:
  AnimationPlayerBase() = default;
  ~AnimationPlayerBase() override = default;

  // Back to the defaults (total time -1, values 0, idle); the first-play mark stays.
  virtual void Init();
  // From the start value, forwards.
  virtual void Start();
  // Cancels the steps; values and elapsed time stay.
  virtual void Stop();
  // Forwards from the current position.
  virtual void Continue();
  // Backwards from the current position; a run never played yet starts its backward run
  // from the beginning.
  virtual void Reverse();
  // Starts stepping from the elapsed time reached.
  virtual void Play();
  // The value for the current elapsed time.
  virtual int GetCurrentValue() = 0;

  // Cancels the pending steps and restores the defaults.
  void Reset();

  void SetStartValue(int value) { startValue_ = value; }
  int GetStartValue() const { return startValue_; }
  void SetEndValue(int value) { endValue_ = value; }
  int GetEndValue() const { return endValue_; }
  int GetValue() const { return currentValue_; }
  // In milliseconds; -1 lets the easing profile compute it.
  void SetTotalTime(int ms) { totalTime_ = ms; }
  int GetTotalTime() const { return totalTime_; }
  double GetElapsedTime() const { return elapsed_; }
  uint32_t GetStepInterval() const { return stepInterval_; }
  bool IsPlaying() const { return playing_; }
  bool IsReversed() const { return reversed_; }
  bool IsFirstPlayPending() const { return firstPlayPending_; }
  void SetCallback(AnimationValueCallback callback) { valueCallback_ = std::move(callback); }
  void SetCompleteCallback(AnimationCompleteCallback callback) {
    completeCallback_ = std::move(callback);
  }

 protected:
  int startValue_ = 0;
  int endValue_ = 0;
  int currentValue_ = 0;
  int totalTime_ = -1;
  double elapsed_ = 0;

 private:
  // Adds the time since the last step and reports the value it gives.
  void Step();
  void Report(int value);
  void Complete();
  // Swaps start and end for a run in the other direction, at the mirrored point in time.
  void TurnAround();

  uint32_t stepInterval_ = 0;
  bool firstPlayPending_ = true;
  bool playing_ = false;
  bool reversed_ = false;
  AnimationValueCallback valueCallback_;
  AnimationCompleteCallback completeCallback_;
  int64_t lastCounter_ = 0;
  int64_t frequency_ = 0;
  base::WeakCallbackFlag stepTimerFlag_;  // revoking it cancels the pending step timer
};

}  // namespace ui
