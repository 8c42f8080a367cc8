#include "ui/controls/tree_node.h"

#include <algorithm>

#include "ui/controls/tree_view.h"
#include "ui/window/event_args.h"

namespace ui {

TreeNode::~TreeNode() {
  for (TreeNode* child : childNodes_) child->parentNode_ = nullptr;
  if (parentNode_ != nullptr) {
    auto& siblings = parentNode_->childNodes_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TreeNode::SetWindow(Window* window, Box* parent, bool init) {
  for (TreeNode* child : childNodes_) child->SetWindow(window, this, init);
  ListContainerElement::SetWindow(window, parent, init);
}

bool TreeNode::IsVisible() const {
  if (!visible_ || !inheritedVisible_) return false;
  return parentNode_ == nullptr || (parentNode_->expanded_ && parentNode_->IsVisible());
}

void TreeNode::SetInheritedVisible(bool visible) {
  Control::SetInheritedVisible(visible);
  for (TreeNode* child : childNodes_) child->SetInheritedVisible(visible_ && inheritedVisible_);
}

bool TreeNode::OnToggleExpand(EventArgs* event) {
  auto* node = dynamic_cast<TreeNode*>(event->sender);
  if (node == nullptr) return true;
  node->expanded_ = !node->expanded_;
  if (node->treeView_ != nullptr) node->treeView_->Relayout();
  return true;
}

void TreeNode::AddChildNode(TreeNode* child) {
  child->parentNode_ = this;
  child->depth_ = depth_ + 1;
  child->treeView_ = treeView_;
  childNodes_.push_back(child);
}

}  // namespace ui
