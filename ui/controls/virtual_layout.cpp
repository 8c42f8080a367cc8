#include "ui/controls/virtual_layout.h"

#include "ui/controls/virtual_list_box.h"

namespace ui {

SIZE VirtualLayout::LayoutChildren(const std::vector<Control*>& children, RECT rect) {
  auto* list = dynamic_cast<VirtualListBox*>(owner_);
  if (list == nullptr || !list->IsVirtual()) return VLayout::LayoutChildren(children, rect);
  const SIZE size{rect.right - rect.left, list->GetItemCount() * list->GetElementHeight()};
  list->ArrangeElements(false);
  return size;
}

}  // namespace ui
