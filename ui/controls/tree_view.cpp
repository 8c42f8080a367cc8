#include "ui/controls/tree_view.h"

#include <algorithm>

#include "ui/controls/vlayout.h"
#include "ui/render/attribute_numbers.h"

namespace ui {

TreeView::TreeView() : ListBox(std::make_unique<VLayout>()), root_(std::make_unique<TreeNode>()) {
  root_->SetTreeView(this);
}

TreeView::~TreeView() = default;

void TreeView::SetWindow(Window* window, Box* parent, bool init) {
  ListBox::SetWindow(window, parent, init);
  if (parent != nullptr) root_->SetWindow(window, parent, init);
}

void TreeView::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"indent") {
    indent_ = ReadAttributeInt(value);
    return;
  }
  ListBox::SetAttribute(name, value);
}

bool TreeView::AddAt(Control* control, size_t /*index*/) {
  const auto held = [control](const std::unique_ptr<Control>& kept) {
    return kept.get() == control;
  };
  if (control != nullptr && control != root_.get() &&
      std::none_of(declined_.begin(), declined_.end(), held)) {
    declined_.emplace_back(control);
  }
  return true;
}

bool TreeView::Remove(Control* /*control*/) { return true; }

bool TreeView::RemoveAt(size_t /*index*/) { return true; }

void TreeView::RemoveAll() {}

}  // namespace ui
