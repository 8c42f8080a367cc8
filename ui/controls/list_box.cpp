#include "ui/controls/list_box.h"

#include <algorithm>

#include "platform/win_keys.h"
#include "ui/controls/list_container_element.h"
#include "ui/controls/scroll_bar.h"
#include "ui/render/attribute_text.h"
#include "ui/window/event_args.h"
#include "ui/window/window.h"

namespace ui {

namespace {

// How far the span (low, high) reaches past the view's span: past the far edge first, then
// before the near one; 0 when it lies inside.
LONG Overhang(LONG low, LONG high, LONG viewLow, LONG viewHigh) {
  if (high > viewHigh) return high - viewHigh;
  if (low < viewLow) return low - viewLow;
  return 0;
}

bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

}  // namespace

ListBox::ListBox(std::unique_ptr<Layout> layout) : ScrollableBox(std::move(layout)) {}

void ListBox::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"scrollselect") {
    SetScrollSelect(IsTrueAttribute(value));
    return;
  }
  ScrollableBox::SetAttribute(name, value);
}

bool ListBox::SetItemIndex(Control* control, size_t index) {
  const int old = GetItemIndex(control);
  if (old < 0 || index >= GetCount()) return false;
  const auto from = static_cast<size_t>(old);
  if (from == index) return true;
  Control* selected = currentSelection_ >= 0 ? GetItemAt(currentSelection_) : nullptr;
  if (!ScrollableBox::SetItemIndex(control, index)) return false;
  RenumberItems(std::min(from, index), std::max(from, index));
  if (selected != nullptr) currentSelection_ = GetItemIndex(selected);
  return true;
}

bool ListBox::AddAt(Control* control, size_t index) {
  if (!ScrollableBox::AddAt(control, index)) return false;
  if (auto* item = dynamic_cast<ListContainerElement*>(control)) item->SetOwner(this);
  RenumberItems(index, GetCount() - 1);
  if (currentSelection_ >= static_cast<int>(index)) ++currentSelection_;
  return true;
}

bool ListBox::Remove(Control* control) {
  const int index = GetItemIndex(control);
  return index >= 0 && RemoveAt(static_cast<size_t>(index));
}

bool ListBox::RemoveAt(size_t index) {
  Control* child = GetItemAt(index);
  if (child == nullptr || !ScrollableBox::Remove(child)) return false;
  if (index < GetCount()) RenumberItems(index, GetCount() - 1);
  const int removed = static_cast<int>(index);
  if (removed == currentSelection_) {
    // The selection falls back to the item before the removed one before searching, so that
    // the select event names it as the previous selection.
    currentSelection_ = removed - 1;
    SelectItem(FindSelectable(removed, false), false, true);
  } else if (removed < currentSelection_) {
    --currentSelection_;
  }
  return true;
}

void ListBox::RemoveAll() {
  currentSelection_ = -1;
  ScrollableBox::RemoveAll();
}

int ListBox::GetSelectedIndex() const { return currentSelection_; }

bool ListBox::SelectItem(int index, bool takeFocus, bool trigger) {
  // The handlers of the events below may destroy the list or the item.
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  const int previous = currentSelection_;
  if (previous >= 0) {
    if (auto* old = dynamic_cast<ListContainerElement*>(GetItemAt(previous))) {
      const std::weak_ptr<base::WeakFlag> oldAlive = old->GetWeakFlag();
      old->ClearSelectedState();
      if (window_ != nullptr) old->SendEvent(kEventUnSelect, 0, 0, 0, window_->GetLastMousePos());
      if (alive.expired()) return false;
      if (!oldAlive.expired()) old->Invalidate();
    }
    currentSelection_ = -1;
  }
  if (index < 0) return false;
  auto* item = dynamic_cast<ListContainerElement*>(GetItemAt(static_cast<size_t>(index)));
  if (item == nullptr || !item->IsVisible() || !item->IsEnabled()) return false;
  currentSelection_ = index;
  const std::weak_ptr<base::WeakFlag> itemAlive = item->GetWeakFlag();
  item->OptionTemplate<Box>::Selected(true, trigger);
  if (alive.expired()) return false;
  if (!itemAlive.expired()) {
    EnsureVisible(item->GetPos(true));  // scrollchange handlers run here
    if (takeFocus && !itemAlive.expired()) item->SetFocus();
    if (alive.expired()) return false;
  }
  if (window_ != nullptr && trigger) {
    SendEvent(kEventSelect, static_cast<WPARAM>(index), static_cast<LPARAM>(previous));
  }
  return true;
}

void ListBox::HandleItemEvent(EventArgs& event) { DispatchEvent(event); }

void ListBox::EnsureVisible(RECT itemRect) {
  const SIZE scroll = GetScrollPos();
  OffsetRect(&itemRect, -scroll.cx, -scroll.cy);
  RECT view = GetContentRect();
  if (const ScrollBar* bar = GetHorizontalScrollBar(); bar != nullptr && bar->IsVisible()) {
    view.bottom -= bar->GetFixedHeight();
  }
  if (!Contains(view, itemRect)) {
    SetScrollPos(SIZE{scroll.cx + Overhang(itemRect.left, itemRect.right, view.left, view.right),
                      scroll.cy + Overhang(itemRect.top, itemRect.bottom, view.top, view.bottom)});
    return;
  }
  // A list inside an item of another list brings the item into that list's view too.
  if (auto* element = dynamic_cast<ListContainerElement*>(parent_)) {
    if (IListOwner* owner = element->GetOwner()) owner->EnsureVisible(itemRect);
  }
}

void ListBox::StopScroll() { StopLineScroll(); }

bool ListBox::ScrollItemToTop(Control* control) {
  if (GetItemIndex(control) < 0 || GetScrollRange().cy == 0) return false;
  const LONG viewTop = rect_.top + GetLayout()->GetPadding().top;
  const LONG distance = control->GetPos(true).top - viewTop;
  if (distance < 0) return false;
  SetScrollPos(SIZE{GetScrollPos().cx, distance});
  return true;
}

bool ListBox::ScrollItemToTopByName(const std::wstring& name) {
  for (size_t i = 0; i < GetCount(); ++i) {
    Control* child = GetItemAt(i);
    if (child->GetName() == name) return ScrollItemToTop(child);
  }
  return false;
}

Control* ListBox::GetTopItem() {
  const LONG threshold = rect_.top + GetLayout()->GetPadding().top + GetScrollPos().cy;
  for (size_t i = 0; i < GetCount(); ++i) {
    Control* child = GetItemAt(i);
    if (child->IsVisible() && !child->IsFloat() && child->GetPos(true).bottom >= threshold) {
      return child;
    }
  }
  return nullptr;
}

void ListBox::HandleMessage(EventArgs& event) {
  const bool mouseEvent = IsMouseEvent(event.type);
  if (!IsMouseEnabled() && mouseEvent) {
    if (parent_ != nullptr) {
      parent_->DispatchEvent(event);
    } else {
      ScrollableBox::HandleMessage(event);
    }
    return;
  }
  switch (event.type) {
    case kEventKeyDown:
      switch (event.keyChar) {
        case VK_END:
          SelectFound(static_cast<int>(GetCount()) - 1, true);
          return;
        case VK_HOME:
          SelectFound(0, false);
          return;
        case VK_UP:
          SelectFound(currentSelection_ - 1, false);
          return;
        case VK_DOWN:
          SelectFound(currentSelection_ + 1, true);
          return;
        default:
          break;
      }
      break;
    case kEventMouseButtonDown:
    case kEventMouseButtonUp:
      return;
    case kEventMouseScrollWheel:
      if (scrollSelect_) {
        const auto delta = static_cast<intptr_t>(event.wParam);
        if (delta <= 0) {
          SelectFound(currentSelection_ + 1, true);
        } else {
          SelectFound(currentSelection_ - 1, false);
        }
        return;
      }
      break;
    default:
      break;
  }
  ScrollableBox::HandleMessage(event);
}

bool ListBox::ButtonDown(EventArgs& event) {
  const bool acted = ScrollableBox::ButtonDown(event);
  StopScroll();
  return acted;
}

void ListBox::SelectFound(int from, bool forward) {
  SelectItem(FindSelectable(from, forward), true, true);
}

void ListBox::RenumberItems(size_t first, size_t last) {
  for (size_t i = first; i <= last && i < GetCount(); ++i) {
    if (auto* item = dynamic_cast<ListContainerElement*>(GetItemAt(i))) {
      item->SetIndex(static_cast<int>(i));
    }
  }
}

}  // namespace ui
