// The container whose children may need more room than its rectangle: it lays them out at
// their full content size and shows a window onto that content, shifted by the scroll
// position that its owned vertical and horizontal scroll bars hold. It scrolls by lines,
// pages, to either end, by the wheel and by touch dragging, animates line steps and the jump
// to the end, can hold the view at the end of growing content, reports every change of the
// position as `scrollchange`, and keeps its children's images decoded only near the view.
// UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/controls/box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/window/animation_player.h"

namespace ui {

class ScrollableBox : public Box {
 public:
  explicit ScrollableBox(std::unique_ptr<Layout> layout);
  // Stops both animations and deletes the bars before the children.
  ~ScrollableBox() override;

  // The bars first, with this box as their parent, then the box and its children.
  void SetWindow(Window* window, Box* parent, bool init) override;
  // Lays the content out; with hold end on, a view at the end stays at the end.
  void SetPos(RECT rect) override;
  void SetMouseEnabled(bool enabled) override;
  // The bars first, then the children with the point moved into the scrolled content.
  Control* FindControl(FindControlProc visitor, LPVOID data, UINT flags, POINT offset) override;
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  // Children shifted by the scroll position and clipped to the content; then the bars.
  void PaintChildren(IRenderContext* context, const RECT& dirty) override;
  void ClearImageCaches() override;

  // The position and the range: cx from the horizontal bar, cy from the vertical one; an axis
  // without a bar, or whose bar has range 0, reads 0.
  virtual SIZE GetScrollPos() const;
  virtual SIZE GetScrollRange() const;
  // Moves the view, clamped to the range, and reports an effective change as `scrollchange`.
  virtual void SetScrollPos(SIZE position);
  virtual void SetScrollPosY(int y);
  virtual void ScrollAnimationEndY();
  virtual void SetScrollPosX(int x);
  virtual void ScrollAnimationEndX();
  // A distance of -1 means the scroll unit of the axis; animated steps accumulate.
  virtual void LineUp(int distance = -1, bool animate = true);
  virtual void LineDown(int distance = -1, bool animate = true);
  virtual void LineLeft(int distance = -1, bool animate = true);
  virtual void LineRight(int distance = -1, bool animate = true);
  virtual void PageUp();
  virtual void PageDown();
  virtual void ScrollToTop();
  // With arrange, lays the content out first; with animate, the content slides into place.
  virtual void ScrollToBottom(bool arrange = true, bool animate = true);
  virtual void PageLeft();
  virtual void PageRight();
  virtual void ScrollToLeftEnd();
  virtual void ScrollToRightEnd();
  // The touch-drag steps: nothing at the edge they move towards.
  virtual void ScrollUp(int by);
  virtual void ScrollDown(int by);
  // Creates the bars asked for (hidden, range 0, styled by the "vscrollbar" and "hscrollbar"
  // classes) and deletes the others.
  virtual void EnableScrollBar(bool vertical = true, bool horizontal = false);
  virtual ScrollBar* GetVerticalScrollBar() const;
  virtual ScrollBar* GetHorizontalScrollBar() const;
  // Sets a bar's range from the content size and places it; lays the box out again when the
  // bar appears, disappears or its position had to come down.
  virtual void ProcessVScrollBar(RECT rect, int requiredHeight);
  virtual void ProcessHScrollBar(RECT rect, int requiredWidth);
  virtual void SetReservedScrollFlag(bool reserved);
  virtual void SetMouseWheelScrollEnabled(bool enabled);
  // Lays the children out in the rectangle and returns the size they need.
  virtual SIZE ComputeContentSize(RECT rect);

  // The start of each child along the scrolled axis.
  const std::vector<int>& GetItemOffsets() const { return itemOffsets_; }
  bool IsScrollChangeSuppressed() const { return scrollChangeSuppressed_; }
  // Set before an animated scroll; the end of a line animation clears it.
  void SetScrollChangeSuppressed(bool suppressed) { scrollChangeSuppressed_ = suppressed; }
  RECT GetScrollBarPadding() const { return scrollBarPadding_; }
  int GetVerticalScrollUnit() const { return verticalScrollUnit_; }
  int GetHorizontalScrollUnit() const { return horizontalScrollUnit_; }
  // The animation of the content sliding into the end position.
  const AnimationPlayer& GetEndBouncePlayer() const { return bouncePlayer_; }
  const AnimationPlayer& GetLineScrollPlayer() const { return linePlayer_; }

 protected:
  void HandleMessage(EventArgs& event) override;
  bool MouseEnter(EventArgs& event) override;
  bool MouseLeave(EventArgs& event) override;

  // Ends a running animated line step where it is.
  void StopLineScroll() { linePlayer_.Reset(); }
  // Places the box and lays the content out; the bars follow the content size.
  void ArrangeContent(RECT rect);
  void RebuildItemOffsets();
  // Loads the images of the children near the view and unloads the others.
  void UpdateImageCacheBand(bool forward);
  // The content slides from `start` pixels above its place down into it.
  void PlayEndBounce(int start);

 private:
  // A line step on one axis by a signed distance, animated or at once.
  void LineStep(bool vertical, int delta, bool animate);
  // A bar that exists and has a non-zero range, or null.
  ScrollBar* ScrollingBar(const std::unique_ptr<ScrollBar>& bar) const;
  // Places a bar along one edge and sets its range from the content that does not fit.
  void ProcessScrollBar(ScrollBar* bar, RECT rect, int required, bool vertical);
  // The keys and the wheel on the scrolling axis; false when the event is not one of them.
  bool HandleScrollKeyOrWheel(const EventArgs& event, bool vertical);
  bool HandleTouch(const EventArgs& event);
  void ShowAutoHiddenBars(bool show);
  // The distance of a page step: the view less the padding (and a horizontal bar in use).
  int PageHeight() const;
  int PageWidth() const;
  std::unique_ptr<ScrollBar> MakeScrollBar(bool horizontal);

  std::unique_ptr<ScrollBar> verticalBar_;
  std::unique_ptr<ScrollBar> horizontalBar_;
  int verticalScrollUnit_ = 30;
  int horizontalScrollUnit_ = 30;
  bool rearranging_ = false;
  bool holdEnd_ = false;
  bool scrollBarFloat_ = true;
  bool defaultDisplayScrollBar_ = true;
  RECT scrollBarPadding_{0, 0, 0, 0};
  POINT lastTouchPoint_{-1, -1};
  AnimationPlayer linePlayer_;
  bool lineScrollVertical_ = true;  // the axis the line-scroll player moves
  AnimationPlayer bouncePlayer_;
  bool reservedFlag_ = false;
  bool wheelScrolling_ = true;
  bool scrollChangeSuppressed_ = false;
  std::vector<int> itemOffsets_;
};

}  // namespace ui
