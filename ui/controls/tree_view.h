// A list meant to show a hierarchy of tree nodes under its own root node. Nodes do not enter
// the view as list rows: adding and removing children report success and change nothing. It
// keeps the per-depth indent from the skin. UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/controls/list_box.h"
#include "ui/controls/tree_node.h"

namespace ui {

class TreeView : public ListBox {
 public:
  // A column list with its root node.
  TreeView();
  ~TreeView() override;

  // The scroll bars and the box, then the root node under the given parent.
  void SetWindow(Window* window, Box* parent, bool init) override;
  // `indent` (pixels, not scaled), then the list's attributes.
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  // A control handed in is kept by the view, unseen, until the view is destroyed.
  bool AddAt(Control* control, size_t index) override;
  bool Remove(Control* control) override;
  bool RemoveAt(size_t index) override;
  void RemoveAll() override;

  TreeNode* GetRootNode() const { return root_.get(); }
  int GetIndent() const { return indent_; }

 private:
  int indent_ = 0;
  std::unique_ptr<TreeNode> root_;
  // Controls handed to AddAt; owned so that a caller that passed ownership leaks nothing.
  std::vector<std::unique_ptr<Control>> declined_;
};

}  // namespace ui
