// When the Chromium runtime asks a page for a screenshot. A begin-frame tells whether the page
// changed (damage); only then is the next frame asked with a screenshot. Taking a screenshot
// damages the frame after it by itself: that echo is not a change, so while the pictures keep
// changing (the page is in motion) every frame is taken with a screenshot, until one shows the
// same picture as the one before. A change of the page in the echo frame would hide in it, so
// once the page has been quiet for a while one more screenshot settles the picture. A page
// left quiet for long is asked less often.
#pragma once

#include <chrono>

namespace platform {

class FramePump {
 public:
  static constexpr std::chrono::milliseconds kBusyInterval{16};
  static constexpr std::chrono::milliseconds kQuietInterval{100};
  // Quiet frames before the settling screenshot, and before frames are asked less often.
  static constexpr int kSettleFrames = 8;
  static constexpr int kQuietFrames = 60;

  // Whether the next begin-frame asks for a screenshot.
  bool NextWantsScreenshot();
  // The answer of the frame that NextWantsScreenshot was last asked for; `pictureChanged`: its
  // screenshot differs from the one before.
  void Answered(bool damaged, bool screenshotTaken, bool pictureChanged);
  // The picture must be taken again: a new size, shown again, or asked for.
  void Invalidate();
  std::chrono::milliseconds interval() const;

 private:
  bool wantShot_ = true;
  bool echoNext_ = false;
  bool settle_ = false;
  bool lastWasSettle_ = false;
  bool askedShot_ = false;
  int quietFrames_ = 0;
};

}  // namespace platform
