#include "ui/controls/placeholder.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui_controls/scoped_dpi.h"
#include "tests/ui_window/plain_window.h"
#include "ui/controls/box.h"

namespace ui {
namespace {

TEST(PlaceHolderSizing, FixedWidthAndHeightFollowTheSizeRules) {
  struct Case {
    int dpi;
    int requested;
    bool scale;
    int expected;
  };
  const Case cases[] = {
      {100, 80, true, 80}, {150, 100, true, 150}, {150, 100, false, 100},
      {150, -1, true, -1}, {150, -2, true, -2},   {150, 0, true, 0},
      {100, -3, true, -1}, {150, -100, true, -1}, {125, 9, true, 11},
  };
  for (const Case& c : cases) {
    ScopedDpi dpi(c.dpi);
    PlaceHolder width;
    width.SetFixedWidth(c.requested, true, c.scale);
    EXPECT_EQ(width.GetFixedWidth(), c.expected) << c.dpi << "% " << c.requested;
    PlaceHolder height;
    height.SetFixedHeight(c.requested, c.scale);
    EXPECT_EQ(height.GetFixedHeight(), c.expected) << c.dpi << "% " << c.requested;
  }
}

// A parent whose arrange mark shows whether a child's size change reached it.
struct Family {
  Family() {
    child.SetWindow(nullptr, &parent, false);
    parent.SetNeedsArrange(false);
    child.SetNeedsEstimate(false);
  }
  Box parent;
  Control child;
};

TEST(PlaceHolderSizing, OnlyAChangedWidthRelayoutsAndOnlyWhenAsked) {
  Family unchanged;
  unchanged.child.SetFixedWidth(-1, true, false);  // the default already
  EXPECT_FALSE(unchanged.parent.NeedsArrange());
  EXPECT_FALSE(unchanged.child.NeedsEstimate());

  Family quiet;
  quiet.child.SetFixedWidth(40, false, false);
  EXPECT_FALSE(quiet.parent.NeedsArrange());
  EXPECT_TRUE(quiet.child.NeedsEstimate());

  Family loud;
  loud.child.SetFixedWidth(40, true, false);
  EXPECT_TRUE(loud.parent.NeedsArrange());

  Family height;
  height.child.SetFixedHeight(40, false);
  EXPECT_TRUE(height.parent.NeedsArrange());
}

TEST(PlaceHolderRelayout, WithoutAWindowTheParentOrTheNodeItselfIsRearranged) {
  Family family;
  family.child.RelayoutAncestors();
  EXPECT_TRUE(family.parent.NeedsArrange());
  EXPECT_TRUE(family.child.NeedsEstimate());

  Control lone;
  lone.SetNeedsArrange(false);
  lone.RelayoutAncestors();
  EXPECT_TRUE(lone.NeedsArrange());
}

// root > greatGrandParent > grandParent > parent > node in a real window, all marks cleared.
class WindowTree {
 public:
  explicit WindowTree(int greatGrandParentWidth) {
    EXPECT_TRUE(window.CreateAt(RECT{0, 0, 400, 300}));
    root = new Box;
    EXPECT_TRUE(window.AttachRootControl(root));
    greatGrandParent.SetWindow(&window, root, false);
    grandParent.SetWindow(&window, &greatGrandParent, false);
    parent.SetWindow(&window, &grandParent, false);
    node.SetWindow(&window, &parent, false);
    root->SetFixedWidth(kSizeAuto, false, false);
    greatGrandParent.SetFixedWidth(greatGrandParentWidth, false, false);
    grandParent.SetFixedWidth(kSizeAuto, false, false);
    parent.SetFixedWidth(kSizeAuto, false, false);
    for (PlaceHolder* each :
         {static_cast<PlaceHolder*>(root), static_cast<PlaceHolder*>(&greatGrandParent),
          static_cast<PlaceHolder*>(&grandParent), static_cast<PlaceHolder*>(&parent),
          static_cast<PlaceHolder*>(&node)}) {
      each->SetNeedsArrange(false);
      each->SetNeedsEstimate(false);
    }
    window.SetArrangePending(false);
    PumpMessages();
    window.Validate();
  }

  PlainWindow window;
  Box* root = nullptr;  // owned by the window
  Box greatGrandParent;
  Box grandParent;
  Box parent;
  Control node;
};

TEST(PlaceHolderRelayout, StartsAtTheFirstAncestorThatIsNotAutoSized) {
  WindowTree fixed(100);
  fixed.node.RelayoutAncestors();
  EXPECT_TRUE(fixed.parent.NeedsEstimate());
  EXPECT_TRUE(fixed.grandParent.NeedsEstimate());
  EXPECT_FALSE(fixed.parent.NeedsArrange());
  EXPECT_FALSE(fixed.grandParent.NeedsArrange());
  EXPECT_TRUE(fixed.greatGrandParent.NeedsArrange());
  EXPECT_FALSE(fixed.root->NeedsArrange());
  EXPECT_TRUE(fixed.window.IsArrangePending());

  WindowTree automatic(kSizeAuto);
  automatic.node.RelayoutAncestors();
  EXPECT_TRUE(automatic.greatGrandParent.NeedsEstimate());
  EXPECT_FALSE(automatic.greatGrandParent.NeedsArrange());
  EXPECT_TRUE(automatic.root->NeedsArrange());
}

TEST(PlaceHolderRelayout, RelayoutOfAnAutoSizedNodeGoesToItsAncestors) {
  WindowTree tree(100);
  tree.node.SetFixedHeight(kSizeAuto, false);  // itself a relayout; clear its marks again
  tree.greatGrandParent.SetNeedsArrange(false);
  tree.node.SetNeedsArrange(false);
  tree.node.Relayout();
  EXPECT_FALSE(tree.node.NeedsArrange());
  EXPECT_TRUE(tree.greatGrandParent.NeedsArrange());

  tree.node.SetFixedHeight(20, false);
  tree.greatGrandParent.SetNeedsArrange(false);
  tree.node.Relayout();
  EXPECT_TRUE(tree.node.NeedsArrange());
  EXPECT_FALSE(tree.greatGrandParent.NeedsArrange());
}

TEST(PlaceHolderInvalidate, InvalidatesTheRawRectangleInTheWindow) {
  WindowTree tree(100);
  tree.node.SetPos(RECT{10, 20, 60, 45});
  tree.node.Invalidate();
  EXPECT_TRUE(SameRect(tree.window.UpdateRect(), RECT{10, 20, 60, 45}));
  EXPECT_TRUE(tree.node.IsCacheDirty());
}

TEST(PlaceHolderInvalidate, AHiddenNodeNeitherInvalidatesNorRelayouts) {
  WindowTree tree(100);
  tree.node.SetPos(RECT{10, 20, 60, 45});
  tree.node.SetVisible(false);
  tree.greatGrandParent.SetNeedsArrange(false);
  tree.window.SetArrangePending(false);
  tree.window.Validate();

  tree.node.Invalidate();
  tree.node.RelayoutSelf();
  const RECT update = tree.window.UpdateRect();
  EXPECT_TRUE(IsRectEmpty(&update));
  EXPECT_FALSE(tree.node.NeedsArrange());
  EXPECT_FALSE(tree.node.IsCacheDirty());
  EXPECT_FALSE(tree.window.IsArrangePending());
}

}  // namespace
}  // namespace ui
