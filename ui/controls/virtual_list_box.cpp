#include "ui/controls/virtual_list_box.h"

#include <algorithm>

#include "platform/win_keys.h"
#include "platform/win_window.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/virtual_layout.h"
#include "ui/controls/virtual_list_provider.h"
#include "ui/window/event_args.h"

namespace ui {

VirtualListBox::VirtualListBox() : VirtualListBox(std::make_unique<VirtualLayout>()) {}

VirtualListBox::VirtualListBox(std::unique_ptr<Layout> layout) : ListBox(std::move(layout)) {}

void VirtualListBox::SetPos(RECT rect) {
  const RECT old = rect_;
  // The resize event may destroy the list.
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  ListBox::SetPos(rect);
  if (alive.expired()) return;
  if (!EqualRect(&old, &rect_) && IsVirtual()) ArrangeElements(true);
}

void VirtualListBox::RemoveAll() {
  currentSelection_ = -1;
  Box::RemoveAll();
  if (ScrollBar* bar = GetVerticalScrollBar(); bar != nullptr && bar->GetScrollPos() != 0) {
    bar->SetScrollPos(0);
  }
  previousScrollPos_ = 0;
  arrangedOnce_ = false;
}

void VirtualListBox::SetScrollPos(SIZE size) {
  const ScrollBar* bar = GetVerticalScrollBar();
  previousScrollPos_ = bar != nullptr ? static_cast<int>(bar->GetScrollPos()) : 0;
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  ListBox::SetScrollPos(size);
  if (!alive.expired() && IsVirtual()) ArrangeElements(false);
}

void VirtualListBox::SetDataProvider(VirtualListProvider* provider) { provider_ = provider; }

void VirtualListBox::SetElementHeight(int height) { elementHeight_ = height; }

void VirtualListBox::InitElement(int budget) {
  budget_ = budget;
  const int count = std::min(budget, GetItemCount());
  for (int i = 0; i < count; ++i) {
    Control* element = provider_->CreateElement();
    Add(element);
    provider_->FillElement(element, i);
  }
}

void VirtualListBox::Refresh() {
  const int items = GetItemCount();
  const int elements = static_cast<int>(GetCount());
  if (items < elements) {
    for (int i = items; i < elements; ++i) RemoveAt(0);
  } else {
    for (int i = elements; i < std::min(budget_, items); ++i) Add(provider_->CreateElement());
  }
  if (!IsVirtual()) {
    if (elements == budget_) {
      GetLayout()->LayoutChildren(GetChildren(), GetContentRect());
    }
    for (size_t i = 0; i < GetCount(); ++i)
      provider_->FillElement(GetItemAt(i), static_cast<int>(i));
  } else if (items > 0) {
    ArrangeElements(true);
    Relayout();
  }
}

void VirtualListBox::OnArrowKeyDown(int /*key*/) {}

void VirtualListBox::OnArrowKeyUp(int /*key*/) {}

int VirtualListBox::GetItemCount() const {
  return provider_ != nullptr ? provider_->GetElementCount() : 0;
}

bool VirtualListBox::IsVirtual() const { return static_cast<int>(GetCount()) < GetItemCount(); }

void VirtualListBox::ArrangeElements(bool force) {
  if (elementHeight_ == 0) return;
  const ScrollBar* bar = GetVerticalScrollBar();
  const int position = bar != nullptr ? static_cast<int>(bar->GetScrollPos()) : 0;
  const int topRow = position / elementHeight_;
  const LONG rowsTop = rect_.top + topRow * elementHeight_;
  const size_t elements = GetCount();
  bool down = false;
  if (!force) {
    if (!arrangedOnce_) {
      arrangedOnce_ = true;
    } else {
      if (elements == 0 || provider_ == nullptr || !IsVirtual() || rect_.right == rect_.left) {
        return;
      }
      if (position >= previousScrollPos_) {
        // Moving down: nothing to do while the elements still reach the bottom of the view.
        if (GetItemAt(elements - 1)->GetPos(true).bottom - position >= rect_.bottom) return;
        down = true;
      } else if (position >= GetItemAt(0)->GetPos(true).top - rect_.top) {
        return;
      }
    }
  }
  // Moving down, every element follows from the top row on; otherwise the elements left over
  // after the rows in view and one more go above the view.
  const int rowsInView = (rect_.bottom - rect_.top) / elementHeight_;
  const int above = down ? 0 : std::max(static_cast<int>(elements) - rowsInView - 1, 0);
  for (int j = above - 1; j >= 0; --j) {
    PlaceElement(static_cast<size_t>(j), rowsTop - (above - j) * elementHeight_,
                 topRow - (above - j));
  }
  for (size_t k = static_cast<size_t>(above); k < elements; ++k) {
    const int row = static_cast<int>(k) - above;
    PlaceElement(k, rowsTop + row * elementHeight_, topRow + row);
  }
}

void VirtualListBox::HandleMessage(EventArgs& event) {
  const bool mouseEvent = IsMouseEvent(event.type);
  if (!IsMouseEnabled() && mouseEvent && parent_ != nullptr) {
    parent_->DispatchEvent(event);
    return;
  }
  if (event.type == kEventKeyDown) {
    switch (event.keyChar) {
      case VK_END:
        SetScrollPosY(GetScrollRange().cy);
        return;
      case VK_HOME:
        SetScrollPosY(0);
        return;
      case VK_UP:
      case VK_DOWN:
        OnArrowKeyDown(event.keyChar);
        return;
      default:
        break;
    }
  } else if (event.type == kEventKeyUp && (event.keyChar == VK_UP || event.keyChar == VK_DOWN)) {
    OnArrowKeyUp(event.keyChar);
    return;
  }
  ListBox::HandleMessage(event);
}

void VirtualListBox::PlaceElement(size_t element, LONG top, int item) {
  Control* control = GetItemAt(element);
  control->SetPos(RECT{rect_.left, top, rect_.right, top + elementHeight_});
  if (item >= 0 && item < GetItemCount()) provider_->FillElement(control, item);
}

}  // namespace ui
