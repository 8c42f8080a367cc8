// What a list item needs of the list that holds it: the selection, the hand-over of mouse events,
// scrolling a rectangle into view and stopping an animated scroll. UI thread only.
#pragma once

#include "platform/win_types.h"

namespace ui {

struct EventArgs;

class IListOwner {
 public:
  virtual ~IListOwner() = default;

  virtual int GetSelectedIndex() const = 0;
  // False when the index names no visible, enabled list item; the old selection is gone anyway.
  virtual bool SelectItem(int index, bool takeFocus, bool trigger) = 0;
  // The list's event dispatch, for mouse events its items do not take themselves.
  virtual void HandleItemEvent(EventArgs& event) = 0;
  // Scrolls the list so that the rectangle, in content coordinates, is wholly in view.
  virtual void EnsureVisible(RECT itemRect) = 0;
  // Ends a running animated line scroll.
  virtual void StopScroll() = 0;
};

}  // namespace ui
