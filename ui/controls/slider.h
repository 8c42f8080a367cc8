// A progress bar with a draggable thumb: a press on the thumb starts a drag that moves the
// value with the pointer, a release anywhere on the slider sets the value there and raises
// valuechange (51), and the wheel moves the value by a step. The progress part is drawn inside
// an inner rectangle and filled up to the thumb's centre. UI thread only.
#pragma once

#include <map>
#include <string>

#include "ui/controls/progress.h"

namespace ui {

class Slider : public Progress {
 public:
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  // Filled up to the thumb's centre.
  RECT GetProgressPos() override;

  // In the control's coordinate space.
  RECT GetThumbRect() const;
  void SetThumbStateImage(ControlState state, const std::wstring& text);
  int GetChangeStep() const { return step_; }
  void SetChangeStep(int step) { step_ = step; }
  SIZE GetThumbSize() const { return thumbSize_; }
  // Pixels, stored as given.
  void SetThumbSize(SIZE size) { thumbSize_ = size; }
  RECT GetProgressBarPadding() const { return progressBarPadding_; }
  // Pixels, stored as given.
  void SetProgressBarPadding(RECT padding);

 protected:
  void HandleMessage(EventArgs& event) override;
  // The progress inside the padding, then the thumb: pushed while dragging, else normal.
  void PaintStateImage(IRenderContext* context) override;

 private:
  // The event's pointer in the slider's coordinates: shifted by the scroll offset of a scrolled
  // ancestor.
  POINT PointerPosition(const EventArgs& event) const;
  // The value under the event's pointer, at the ends when the pointer is within half a thumb
  // of them.
  double ValueAtPointer(const EventArgs& event) const;
  void SendValueChange();
  // Draws the thumb image of a state; false when it has none to draw.
  bool DrawThumb(IRenderContext* context, ControlState state);

  int step_ = 1;
  SIZE thumbSize_{10, 10};
  std::map<ControlState, Image> thumbImages_;
  RECT progressBarPadding_{0, 0, 0, 0};  // stored DPI-scaled
  std::wstring thumbModifier_;           // rebuilt at every paint
};

}  // namespace ui
