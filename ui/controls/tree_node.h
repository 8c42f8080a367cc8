// A node of a tree view: a list item with a depth, a parent node, child nodes and an expanded
// state. A node under a collapsed ancestor counts as invisible; window attachment and
// visibility pass on to the child nodes. A node owns neither its parent nor its children.
// UI thread only.
#pragma once

#include <vector>

#include "ui/controls/list_container_element.h"

namespace ui {

class TreeView;

class TreeNode : public ListContainerElement {
 public:
  TreeNode() = default;
  // Unlinks itself from its parent node and its child nodes; none of them is deleted.
  ~TreeNode() override;

  // The child nodes first, then the node itself, joining its option group with init.
  void SetWindow(Window* window, Box* parent, bool init) override;
  // Its own flags, and every ancestor node expanded and visible.
  bool IsVisible() const override;
  // The child nodes get this node's own visibility, regardless of expansion.
  void SetInheritedVisible(bool visible) override;

  // Flips the expanded state of the node that sent the event and re-lays its tree view.
  virtual bool OnToggleExpand(EventArgs* event);

  // Links the node below this one, one level deeper, in the same tree view.
  void AddChildNode(TreeNode* child);
  const std::vector<TreeNode*>& GetChildNodes() const { return childNodes_; }
  TreeNode* GetParentNode() const { return parentNode_; }
  int GetDepth() const { return depth_; }
  bool IsExpanded() const { return expanded_; }
  TreeView* GetTreeView() const { return treeView_; }
  void SetTreeView(TreeView* view) { treeView_ = view; }

 private:
  int depth_ = -1;
  bool expanded_ = true;
  TreeView* treeView_ = nullptr;       // borrowed
  TreeNode* parentNode_ = nullptr;     // borrowed
  std::vector<TreeNode*> childNodes_;  // borrowed
};

}  // namespace ui
