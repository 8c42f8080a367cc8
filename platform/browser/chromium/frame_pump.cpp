#include "platform/browser/chromium/frame_pump.h"

namespace platform {

bool FramePump::NextWantsScreenshot() {
  lastWasSettle_ = false;
  if (!wantShot_ && settle_ && quietFrames_ >= kSettleFrames) {
    settle_ = false;
    lastWasSettle_ = true;
    wantShot_ = true;
  }
  askedShot_ = wantShot_;
  return askedShot_;
}

void FramePump::Answered(bool damaged, bool screenshotTaken, bool pictureChanged) {
  if (askedShot_) {
    quietFrames_ = 0;
    // A screenshot that failed is asked again, and so is the next picture of a page in motion.
    wantShot_ = !screenshotTaken || pictureChanged;
    echoNext_ = !wantShot_;
    // A settling screenshot's echo needs no settling of its own.
    if (screenshotTaken && !lastWasSettle_) settle_ = true;
    return;
  }
  if (echoNext_) {
    echoNext_ = false;
    return;
  }
  if (damaged) {
    wantShot_ = true;
    quietFrames_ = 0;
  } else {
    ++quietFrames_;
  }
}

void FramePump::Invalidate() {
  wantShot_ = true;
  quietFrames_ = 0;
}

std::chrono::milliseconds FramePump::interval() const {
  const bool quiet = !wantShot_ && !settle_ && quietFrames_ >= kQuietFrames;
  return quiet ? kQuietInterval : kBusyInterval;
}

}  // namespace platform
