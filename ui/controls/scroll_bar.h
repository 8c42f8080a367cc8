// The scroll bar: a background, two step buttons, a draggable thumb and a grip mark on it.
// A bar owned by a scrollable box forwards its presses and repeats to the box's line and page
// steps and passes every other event to the box; a free-standing bar moves its own position.
// UI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "base/weak_callback_flag.h"
#include "ui/controls/control.h"
#include "ui/render/state_image.h"

namespace ui {

class ScrollableBox;

class ScrollBar : public Control {
 public:
  // A vertical bar 16 pixels wide that stretches in height, floating, with range 100.
  ScrollBar();
  ~ScrollBar() override;

  // Places the bar and computes the rectangles of its buttons and thumb.
  void SetPos(RECT rect) override;
  // A change of visibility re-arranges the bar alone, not its ancestors.
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  // An owned bar gives the focus to its owner.
  void SetFocus() override;
  bool HasHotState() override;
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  void Paint(IRenderContext* context, const RECT& dirty) override;
  void ClearImageCaches() override;

  // A negative range becomes 0, which hides the bar; the position is kept within the range.
  void SetScrollRange(int64_t range);
  int64_t GetScrollRange() const { return range_; }
  int64_t GetScrollPos() const { return position_; }
  // Clamps to 0 .. range and lays the parts out again.
  void SetScrollPos(int64_t position);

  ScrollableBox* GetOwner() const { return owner_; }
  void SetOwner(ScrollableBox* owner) { owner_ = owner; }
  bool IsHorizontal() const { return horizontal_; }
  // Swaps a zero thickness for 16 pixels across the new direction, then re-arranges.
  void SetHorizontal(bool horizontal);
  bool IsAutoHide() const { return autoHide_; }
  bool IsShowButton1() const { return showButton1_; }

  RECT GetButton1Rect() const { return button1Rect_; }
  RECT GetButton2Rect() const { return button2Rect_; }
  RECT GetThumbRect() const { return thumbRect_; }
  ControlState GetButton1State() const { return button1State_; }
  ControlState GetButton2State() const { return button2State_; }
  ControlState GetThumbState() const { return thumbState_; }

  void SetButton1StateImage(ControlState state, const std::wstring& text);
  void SetButton2StateImage(ControlState state, const std::wstring& text);
  void SetThumbStateImage(ControlState state, const std::wstring& text);
  void SetRailStateImage(ControlState state, const std::wstring& text);
  void SetBkStateImage(ControlState state, const std::wstring& text);

  // Every 50 ms while pressed: follows a thumb drag, or repeats a held button or track press
  // from the sixth tick on.
  void OnRepeatTimer();

 protected:
  void HandleMessage(EventArgs& event) override;
  bool MouseEnter(EventArgs& event) override;
  bool MouseLeave(EventArgs& event) override;
  bool ButtonUp(EventArgs& event) override;

 private:
  void LayoutParts();
  void Press(EventArgs& event);
  void Drag(const EventArgs& event);
  void Release(EventArgs& event);
  // One step of a press: a line step back (button 1) or forward (button 2), or a page step
  // towards the point.
  void StepLine(bool forward);
  void PageTowards(POINT point);
  // A free-standing bar's own move by a signed amount.
  void MoveBy(int64_t delta);
  void PassToOwner(EventArgs& event);
  int Thickness() const;
  int Length() const;
  // The distance along the bar and across it.
  int Along(POINT point) const;
  int AlongLow(const RECT& rect) const;
  // A part's rectangle from its extent along the bar and the thickness across it.
  RECT PartRect(int low, int high, int thickness) const;
  void SetImage(StateImage& images, ControlState state, const std::wstring& text);
  // One image of a part for its state, with the fallbacks of the buttons and the grip.
  void PaintPart(IRenderContext* context, StateImage& images, const RECT& part, ControlState state,
                 bool hotWhileThumbPushed);
  std::wstring DestModifier(const RECT& part) const;

  bool horizontal_ = false;
  bool showButton1_ = true;
  bool showButton2_ = true;
  bool autoHide_ = true;
  int64_t range_ = 100;
  int64_t position_ = 0;
  int lineSize_ = 8;
  int thumbMinLength_ = 30;
  int64_t dragStartPosition_ = 0;
  int64_t dragDelta_ = 0;
  int repeatTicks_ = 0;
  ScrollableBox* owner_ = nullptr;  // borrowed: the box that owns the bar
  POINT dragStartPoint_{0, 0};
  RECT button1Rect_{0, 0, 0, 0};
  RECT button2Rect_{0, 0, 0, 0};
  RECT thumbRect_{0, 0, 0, 0};
  ControlState button1State_ = kControlStateNormal;
  ControlState button2State_ = kControlStateNormal;
  ControlState thumbState_ = kControlStateNormal;
  StateImage bkImages_;
  StateImage button1Images_;
  StateImage button2Images_;
  StateImage thumbImages_;
  StateImage railImages_;
  base::WeakCallbackFlag repeatTimerFlag_;  // revoking it cancels the repeat timer
};

}  // namespace ui
