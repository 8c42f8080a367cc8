// Tree nodes under a tree view: the expansion rule of visibility, the toggle, the passing on of
// visibility and window to child nodes, the inert child management of the view and its
// attributes.
#include "ui/controls/tree_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/ui_controls/control_window_fixture.h"
#include "tests/ui_controls/scoped_dpi.h"
#include "ui/controls/tree_node.h"
#include "ui/window/event_args.h"
#include "ui/window/skin_builder.h"

namespace ui {
namespace {

// The view's root, one node below it, and a child and a grandchild below that one.
struct SmallTree {
  SmallTree() {
    view.GetRootNode()->AddChildNode(parent.get());
    parent->AddChildNode(child.get());
    child->AddChildNode(grandchild.get());
  }
  bool Toggle(TreeNode* node) {
    EventArgs event;
    event.sender = node;
    return view.GetRootNode()->OnToggleExpand(&event);
  }

  TreeView view;
  std::unique_ptr<TreeNode> parent = std::make_unique<TreeNode>();
  std::unique_ptr<TreeNode> child = std::make_unique<TreeNode>();
  std::unique_ptr<TreeNode> grandchild = std::make_unique<TreeNode>();
};

TEST(TreeNodes, LinkedNodesKnowTheirDepthParentAndView) {
  SmallTree tree;
  EXPECT_EQ(tree.view.GetRootNode()->GetTreeView(), &tree.view);
  EXPECT_EQ(tree.view.GetRootNode()->GetDepth(), -1);
  EXPECT_EQ(tree.parent->GetDepth(), 0);
  EXPECT_EQ(tree.grandchild->GetDepth(), 2);
  EXPECT_EQ(tree.grandchild->GetParentNode(), tree.child.get());
  EXPECT_EQ(tree.grandchild->GetTreeView(), &tree.view);
  // A node that goes away unlinks itself from both sides.
  tree.child.reset();
  EXPECT_TRUE(tree.parent->GetChildNodes().empty());
  EXPECT_EQ(tree.grandchild->GetParentNode(), nullptr);
  EXPECT_TRUE(tree.grandchild->IsVisible());
}

TEST(TreeNodes, ACollapsedAncestorHidesEveryNodeBelowIt) {
  SmallTree tree;
  ASSERT_TRUE(tree.child->IsVisible());
  tree.view.SetNeedsArrange(false);
  EXPECT_TRUE(tree.Toggle(tree.parent.get()));
  EXPECT_FALSE(tree.parent->IsExpanded());
  EXPECT_TRUE(tree.parent->IsVisible());
  EXPECT_FALSE(tree.child->IsVisible());
  EXPECT_FALSE(tree.grandchild->IsVisible());
  EXPECT_TRUE(tree.view.NeedsArrange()) << "the view re-lays itself";

  EXPECT_TRUE(tree.Toggle(tree.parent.get()));
  EXPECT_TRUE(tree.child->IsVisible());
  EXPECT_TRUE(tree.grandchild->IsVisible());

  // Collapsing the child hides only what is below it; a hidden child hides its subtree.
  tree.Toggle(tree.child.get());
  EXPECT_TRUE(tree.child->IsVisible());
  EXPECT_FALSE(tree.grandchild->IsVisible());
  tree.Toggle(tree.child.get());
  tree.child->SetVisible(false);
  EXPECT_FALSE(tree.grandchild->IsVisible());
}

TEST(TreeNodes, InheritedVisibilityPassesTheNodesOwnFlagsDown) {
  SmallTree tree;
  tree.parent->SetInheritedVisible(false);
  EXPECT_FALSE(tree.child->IsVisible());
  EXPECT_FALSE(tree.grandchild->IsVisible());
  // Collapsed but itself visible: the children get "visible" and stay hidden by the rule only.
  tree.Toggle(tree.parent.get());
  tree.parent->SetInheritedVisible(true);
  EXPECT_FALSE(tree.child->IsVisible());
  tree.Toggle(tree.parent.get());
  EXPECT_TRUE(tree.child->IsVisible());
  EXPECT_TRUE(tree.grandchild->IsVisible());
}

TEST(TreeViews, ChildManagementReportsSuccessAndChangesNothing) {
  TreeView view;
  auto* node = new TreeNode;
  EXPECT_TRUE(view.Add(node));
  EXPECT_TRUE(view.Add(node)) << "handed in twice, kept once";
  EXPECT_TRUE(view.AddAt(new Control, 0));
  EXPECT_TRUE(view.AddAt(nullptr, 7));
  EXPECT_EQ(view.GetCount(), 0u);
  EXPECT_TRUE(view.Remove(node));
  EXPECT_TRUE(view.RemoveAt(0));
  view.RemoveAll();
  EXPECT_EQ(view.GetCount(), 0u);
  EXPECT_EQ(node->GetOwner(), nullptr);
}

TEST(TreeViews, AttributesIndentScrollSelectAndScrolling) {
  const ScopedDpi dpi(150);
  TreeView view;
  view.SetAttribute(L"indent", L"12");
  EXPECT_EQ(view.GetIndent(), 12) << "not scaled";
  view.SetAttribute(L"scrollselect", L"true");
  EXPECT_TRUE(view.IsScrollSelect());
  view.SetAttribute(L"scrollselect", L"yes");
  EXPECT_FALSE(view.IsScrollSelect());
  view.SetAttribute(L"vscrollbar", L"true");
  EXPECT_NE(view.GetVerticalScrollBar(), nullptr);
}

using TreeWindow = ControlWindowFixture<Box>;

TEST_F(TreeWindow, AttachingTheViewAttachesItsNodesAndTheirGroups) {
  auto* view = new TreeView;
  auto node = std::make_unique<TreeNode>();
  node->SetAttribute(L"group", L"nodes");
  view->GetRootNode()->AddChildNode(node.get());
  ASSERT_TRUE(root_->Add(view));
  EXPECT_EQ(view->GetRootNode()->GetWindow(), window_.get());
  EXPECT_EQ(view->GetRootNode()->GetParent(), root_);
  EXPECT_EQ(node->GetWindow(), window_.get());
  EXPECT_EQ(node->GetParent(), view->GetRootNode());
  const auto* group = window_->GetOptionGroup(L"nodes");
  ASSERT_NE(group, nullptr);
  EXPECT_NE(std::find(group->begin(), group->end(), node.get()), group->end());
  node.reset();
  EXPECT_EQ(window_->GetOptionGroup(L"nodes"), nullptr);
}

TEST_F(TreeWindow, ANodeWrittenInsideAViewInASkinIsNotARow) {
  SkinBuilder builder;
  std::unique_ptr<Control> built(
      builder.Create(LR"(<Window><TreeView indent="8"><TreeNode name="node"/></TreeView></Window>)",
                     nullptr, nullptr, nullptr, nullptr));
  auto* view = dynamic_cast<TreeView*>(built.get());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetIndent(), 8);
  EXPECT_EQ(view->GetCount(), 0u);
}

}  // namespace
}  // namespace ui
