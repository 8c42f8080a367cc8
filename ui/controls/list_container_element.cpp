#include "ui/controls/list_container_element.h"

#include "platform/win_keys.h"
#include "ui/controls/i_list_owner.h"
#include "ui/window/event_args.h"
#include "ui/window/window.h"

namespace ui {

ListContainerElement::ListContainerElement() {
  textStyle_ = kTextVCenter | kTextSingleLine | kTextNoClip | kTextEndEllipsis;
  SetReceivePointerMsg(false);
}

void ListContainerElement::SetVisibleAnimated(bool visible) {
  hidePending_ = !visible;
  // A hide without animation releases the selection at once, whose handlers may destroy the item.
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  OptionTemplate<Box>::SetVisibleAnimated(visible);
  if (!alive.expired()) ReleaseSelectionIfHidden();
}

void ListContainerElement::SetVisible(bool visible) {
  OptionTemplate<Box>::SetVisible(visible);
  if (visible || !hidePending_) return;
  hidePending_ = false;
  ReleaseSelectionIfHidden();
}

void ListContainerElement::ReleaseSelectionIfHidden() {
  if (IsVisible() || !selected_) return;
  selected_ = false;
  if (owner_ != nullptr) owner_->SelectItem(-1, false, true);
}

void ListContainerElement::Selected(bool select, bool trigger) {
  if (IsEnabled() && select && owner_ != nullptr) owner_->SelectItem(index_, false, trigger);
}

void ListContainerElement::HandleMessage(EventArgs& event) {
  const bool mouseEvent = IsMouseEvent(event.type);
  if (!IsMouseEnabled() && mouseEvent) {
    if (owner_ != nullptr) {
      owner_->HandleItemEvent(event);
    } else {
      Control::HandleMessage(event);
    }
    return;
  }
  const POINT lastMouse = LastMousePosOfWindow();
  switch (event.type) {
    case kEventInternalDoubleClick:
      if (IsActivatable()) SendEvent(kEventMouseDoubleClick);
      return;
    case kEventKeyDown:
      if (IsEnabled() && event.keyChar == VK_RETURN) {
        if (IsActivatable() && window_ != nullptr) SendEvent(kEventReturn);
        return;
      }
      if (IsKeyboardEnabled() && (event.keyChar == VK_SPACE || event.keyChar == VK_RETURN)) {
        Activate();
        return;
      }
      break;
    case kEventContextMenuRequest:
      if (IsEnabled()) {
        // The selection's events may destroy the item.
        const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
        Selected(true, true);
        if (alive.expired()) return;
        SendEvent(kEventMouseMenu, 0, 0, 0, lastMouse);
        if (alive.expired()) return;
        Invalidate();
      } else if (IsContextMenuUsed()) {
        SendEvent(kEventMouseMenu, event.wParam, event.lParam, 0, lastMouse);
      }
      return;
    default:
      break;
  }
  Control::HandleMessage(event);
}

}  // namespace ui
