#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/windows.h"
#include "tests/ui_controls/scoped_dpi.h"
#include "ui/controls/hlayout.h"
#include "ui/controls/tile_box.h"
#include "ui/controls/tile_layout.h"
#include "ui/controls/vlayout.h"

namespace ui {
namespace {

// Children owned by the test, handed to a layout as a box would.
class Children {
 public:
  Control* Add(int32_t width, int32_t height) {
    owned_.push_back(std::make_unique<Control>());
    Control* child = owned_.back().get();
    child->SetFixedWidth(width, false, false);
    child->SetFixedHeight(height, false);
    list_.push_back(child);
    return child;
  }
  const std::vector<Control*>& list() const { return list_; }
  Control* operator[](size_t index) const { return list_[index]; }

 private:
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> list_;
};

// Compares rectangles and shows the actual one when they differ.
testing::AssertionResult IsRect(const RECT& actual, const RECT& expected) {
  if (EqualRect(&actual, &expected)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rectangle is (" << actual.left << ", " << actual.top
                                     << ", " << actual.right << ", " << actual.bottom << ")";
}

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

// The stretch arithmetic of a column, and the same of a row (the mirror image), along the flow.
TEST(LinearLayout, SharesTheRestAmongStretchChildrenAndAppliesLimitsAfterwards) {
  struct Child {
    int32_t length;  // kSizeStretch or a fixed length along the flow
    int32_t maximum;
  };
  struct Case {
    int32_t room;
    int32_t childMargin;
    std::vector<Child> children;
    std::vector<LONG> lengths;
    std::vector<LONG> starts;  // from the start of the rectangle
  };
  constexpr int32_t kNoMax = 9999999;
  const Case cases[] = {
      {100, 5, {{20, kNoMax}, {30, kNoMax}, {kSizeStretch, kNoMax}}, {20, 30, 40}, {0, 25, 60}},
      {100, 0, {{-1, kNoMax}, {-1, kNoMax}, {-1, kNoMax}}, {34, 33, 33}, {0, 34, 67}},
      // Too little room: the stretch child gets nothing and the others overflow.
      {10, 0, {{20, kNoMax}, {30, kNoMax}, {-1, kNoMax}}, {20, 30, 0}, {0, 20, 50}},
      // A stretch child held back by its maximum leaves its pixels empty.
      {100, 0, {{-1, 20}, {-1, kNoMax}}, {20, 50}, {0, 20}},
  };
  for (const bool vertical : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (vertical ? "column" : "row") << " of " << c.room);
      Children children;
      for (const Child& child : c.children) {
        Control* control =
            vertical ? children.Add(30, child.length) : children.Add(child.length, 30);
        if (vertical) {
          control->SetMaxHeight(child.maximum);
        } else {
          control->SetMaxWidth(child.maximum);
        }
      }
      std::unique_ptr<Layout> layout;
      if (vertical) {
        layout = std::make_unique<VLayout>();
      } else {
        layout = std::make_unique<HLayout>();
      }
      layout->SetChildMargin(c.childMargin);
      const RECT rect = vertical ? RECT{7, 11, 57, 11 + c.room} : RECT{11, 7, 11 + c.room, 57};
      layout->LayoutChildren(children.list(), rect);
      for (size_t i = 0; i < c.lengths.size(); ++i) {
        const RECT pos = children[i]->GetPos(true);
        EXPECT_EQ(vertical ? Height(pos) : Width(pos), c.lengths[i]) << "child " << i;
        EXPECT_EQ(vertical ? pos.top : pos.left, 11 + c.starts[i]) << "child " << i;
        EXPECT_EQ(vertical ? pos.left : pos.top, 7) << "child " << i;
      }
    }
  }
}

TEST(LinearLayout, PlacesChildrenAcrossTheFlowByAlignmentInsideTheirMargins) {
  struct Case {
    int32_t align;
    int32_t width;
    LONG left;
    LONG right;
  };
  // A column 50 wide at x 10; the child's margins are 4 (left) and 2 (right).
  const Case cases[] = {
      {kAlignNear, 20, 14, 34}, {kAlignCenter, 20, 26, 46},
      {kAlignFar, 20, 38, 58},  {kAlignNear, kSizeStretch, 14, 58},
      {7, 20, 0, 20},  // an unknown alignment puts the child at 0
  };
  for (const Case& c : cases) {
    Children children;
    Control* child = children.Add(c.width, 10);
    child->SetMargin(RECT{4, 3, 2, 1}, false);
    child->SetHorAlignType(c.align);
    VLayout layout;
    const SIZE used = layout.LayoutChildren(children.list(), RECT{10, 0, 60, 100});
    const RECT pos = child->GetPos(true);
    EXPECT_EQ(pos.left, c.left) << "align " << c.align;
    EXPECT_EQ(pos.right, c.right) << "align " << c.align;
    EXPECT_EQ(pos.top, 3);
    EXPECT_EQ(used.cy, 14);  // margins included
  }
}

TEST(LinearLayout, InvisibleChildrenTakeNoRoomAndFloatChildrenUseTheWholeRectangle) {
  Children children;
  Control* first = children.Add(10, 20);
  Control* hidden = children.Add(10, 500);
  hidden->SetVisible(false);
  Control* floating = children.Add(kSizeStretch, kSizeStretch);
  floating->SetFloat(true);
  Control* last = children.Add(10, kSizeStretch);
  VLayout layout;
  layout.SetChildMargin(5);
  const SIZE used = layout.LayoutChildren(children.list(), RECT{0, 0, 40, 100});
  EXPECT_EQ(last->GetPos(true).top, 25);
  EXPECT_EQ(Height(last->GetPos(true)), 75);
  EXPECT_TRUE(IsRect(floating->GetPos(true), RECT{0, 0, 40, 100}));
  EXPECT_TRUE(IsRect(hidden->GetPos(true), RECT{0, 0, 0, 0}));
  EXPECT_EQ(used.cx, 10);
  EXPECT_EQ(used.cy, 100);
  EXPECT_EQ(Height(first->GetPos(true)), 20);
}

TEST(LinearLayout, FitsTheFlowSumWithGapsOnlyBetweenChildrenPlusPadding) {
  // Children 10 x 20 with margins 1, 2, 3, 4 (14 x 26 each); child margin 4.
  for (int visible = 1; visible <= 3; ++visible) {
    SCOPED_TRACE(testing::Message() << visible << " visible");
    Children children;
    for (int i = 0; i < 3; ++i) {
      Control* child = children.Add(10, 20);
      child->SetMargin(RECT{1, 2, 3, 4}, false);
      child->SetVisible(i < visible);
    }
    VLayout column;
    column.SetChildMargin(4);
    column.SetPadding(RECT{5, 6, 7, 8}, false);
    const SIZE fitted = column.FitSizeToChildren(children.list(), SIZE{500, 500});
    EXPECT_EQ(fitted.cx, 14 + 12);
    EXPECT_EQ(fitted.cy, visible * 26 + (visible - 1) * 4 + 14);
    HLayout row;
    row.SetChildMargin(4);
    const SIZE rowFitted = row.FitSizeToChildren(children.list(), SIZE{500, 500});
    EXPECT_EQ(rowFitted.cx, visible * 14 + (visible - 1) * 4);
    EXPECT_EQ(rowFitted.cy, 26);
  }
}

TEST(FloatPlacement, AlignsSizesAndLimitsEachChildAgainstTheRectangle) {
  struct Case {
    int32_t width, height, horAlign, verAlign, maxWidth, maxHeight;
    RECT expected;
  };
  // The rectangle is (10, 20, 110, 80); the child's margins are 1, 2, 3, 4.
  const Case cases[] = {
      {20, 10, kAlignNear, kAlignNear, 9999999, 9999999, RECT{11, 22, 31, 32}},
      {20, 10, kAlignFar, kAlignFar, 9999999, 9999999, RECT{87, 66, 107, 76}},
      {20, 10, kAlignCenter, kAlignCenter, 9999999, 9999999, RECT{49, 44, 69, 54}},
      {kSizeStretch, kSizeStretch, kAlignNear, kAlignNear, 9999999, 9999999, RECT{11, 22, 107, 76}},
      {kSizeStretch, kSizeStretch, kAlignNear, kAlignNear, 50, 30, RECT{11, 22, 61, 52}},
      // A negative maximum width is no limit; a negative maximum height empties the child.
      {kSizeStretch, kSizeStretch, kAlignNear, kAlignNear, -5, -5, RECT{11, 22, 107, 22}},
      {20, 10, 3, 3, 9999999, 9999999, RECT{0, 0, 20, 10}},
  };
  for (const Case& c : cases) {
    Children children;
    Control* child = children.Add(c.width, c.height);
    child->SetMargin(RECT{1, 2, 3, 4}, false);
    child->SetHorAlignType(c.horAlign);
    child->SetVerAlignType(c.verAlign);
    child->SetMaxWidth(c.maxWidth);
    child->SetMaxHeight(c.maxHeight);
    Layout::SetFloatPos(child, RECT{10, 20, 110, 80});
    EXPECT_TRUE(IsRect(child->GetPos(true), c.expected));
  }
}

// A text-like control: one line 120 wide, three lines when it has to fit a width.
class WrappingText : public Control {
 public:
  SIZE MeasureText(SIZE /*available*/) override {
    return fixedWidth_ == kSizeAuto ? SIZE{120, 10} : SIZE{fixedWidth_, 30};
  }
};

TEST(FloatPlacement, AContentSizedControlWiderThanItsRoomIsMeasuredAgainAtTheRoom) {
  WrappingText text;
  text.SetFixedWidth(kSizeAuto, false, false);
  text.SetFixedHeight(kSizeAuto, false);
  text.SetMaxWidth(kSizeStretch);
  ScopedDpi dpi(200);  // the room is in pixels already and is not scaled again
  Layout::SetFloatPos(&text, RECT{0, 0, 50, 100});
  const RECT pos = text.GetPos(true);
  EXPECT_EQ(Width(pos), 50);
  EXPECT_EQ(Height(pos), 30);
  EXPECT_EQ(text.GetFixedWidth(), kSizeAuto);
  // With room enough it keeps its one line.
  Layout::SetFloatPos(&text, RECT{0, 0, 200, 100});
  EXPECT_EQ(Width(text.GetPos(true)), 120);
  EXPECT_EQ(Height(text.GetPos(true)), 10);
}

TEST(BaseLayout, FitsTheLargestChildAndMeasuresEmptyAsTheNegativeStart) {
  Children children;
  Layout layout;
  layout.SetPadding(RECT{1, 2, 3, 4}, false);
  const SIZE empty = layout.FitSizeToChildren(children.list(), SIZE{100, 100});
  EXPECT_EQ(empty.cx, -9999 + 4);
  EXPECT_EQ(empty.cy, -9999 + 6);
  children.Add(10, 40)->SetMargin(RECT{5, 0, 5, 0}, false);
  children.Add(30, 5)->SetMinHeight(12);
  const SIZE fitted = layout.FitSizeToChildren(children.list(), SIZE{100, 100});
  EXPECT_EQ(fitted.cx, 34);
  EXPECT_EQ(fitted.cy, 46);
  const SIZE used = layout.LayoutChildren(children.list(), RECT{0, 0, 100, 100});
  EXPECT_EQ(used.cx, 30);
  EXPECT_EQ(used.cy, 40);
}

TEST(TileLayout, CellsShareTheWidthWithTheRoundingPixelsInTheFirstColumns) {
  struct Case {
    const wchar_t* attribute;
    const wchar_t* value;
    int32_t width;
    int32_t columns;
    std::vector<LONG> cellWidths;
  };
  const Case cases[] = {
      {L"itemsize", L"100,50", 305, 3, {102, 102, 101}},
      {L"columns", L"4", 305, 4, {77, 76, 76, 76}},
      {L"columns", L"0", 305, 1, {305}},  // ignored: one column stays
      {L"itemsize", L"400,50", 305, 1, {305}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attribute << "=" << c.value);
    TileLayout layout;
    EXPECT_TRUE(layout.SetAttribute(c.attribute, c.value));
    Children children;
    for (int32_t i = 0; i < 2 * c.columns; ++i) children.Add(kSizeStretch, 10);
    layout.LayoutChildren(children.list(), RECT{3, 0, 3 + c.width, 100});
    EXPECT_EQ(layout.GetColumns(), c.columns);
    LONG left = 3;
    for (int32_t i = 0; i < 2 * c.columns; ++i) {
      const RECT pos = children[i]->GetPos(true);
      const size_t column = static_cast<size_t>(i % c.columns);
      if (column == 0) left = 3;
      EXPECT_EQ(pos.left, left) << "child " << i;
      EXPECT_EQ(Width(pos), c.cellWidths[column]) << "child " << i;
      EXPECT_EQ(pos.top, i < c.columns ? 0 : 10) << "child " << i;
      left += c.cellWidths[column];
    }
  }
}

TEST(TileLayout, ARowIsAsHighAsItsTallestChildAndCentresTheOthers) {
  TileLayout layout;
  layout.SetAttribute(L"columns", L"2");
  layout.SetChildMargin(4);
  Children children;
  Control* shorter = children.Add(10, 20);
  Control* taller = children.Add(10, 40);
  Control* floating = children.Add(kSizeStretch, kSizeStretch);
  floating->SetFloat(true);
  Control* nextRow = children.Add(10, 5);
  const SIZE used = layout.LayoutChildren(children.list(), RECT{0, 0, 100, 300});
  // Cells of 50: a child of 10 is centred inside the half child margins.
  EXPECT_TRUE(IsRect(shorter->GetPos(true), RECT{20, 10, 30, 30}));
  EXPECT_TRUE(IsRect(taller->GetPos(true), RECT{70, 0, 80, 40}));
  EXPECT_TRUE(IsRect(floating->GetPos(true), RECT{0, 0, 100, 300}));
  EXPECT_EQ(nextRow->GetPos(true).top, 44);
  EXPECT_EQ(used.cx, 100);
  EXPECT_EQ(used.cy, 49);
  Children none;
  EXPECT_EQ(layout.LayoutChildren(none.list(), RECT{0, 0, 100, 300}).cy, 0);
}

TEST(TileLayout, FitsRowsOfTheFirstChildsHeightUnderTheBoxsOwnEstimate) {
  TileBox box;
  box.SetFixedWidth(250, false, false);
  box.SetFixedHeight(kSizeAuto, false);
  box.SetAttribute(L"itemsize", L"100,30");
  box.SetAttribute(L"childmargin", L"3");
  box.SetAttribute(L"padding", L"1,2,3,4");
  for (int i = 0; i < 5; ++i) {
    auto* child = new Control;
    child->SetFixedHeight(i == 0 ? 30 : 99, false);
    box.Add(child);
  }
  box.GetItemAt(4)->SetVisible(false);
  // 250 / 100 gives 2 columns: 4 visible children make 2 rows.
  const SIZE size = box.MeasureSize(SIZE{1000, 1000});
  EXPECT_EQ(size.cx, 250);
  EXPECT_EQ(size.cy, 2 * 30 + 3 + 2 + 4);
}

}  // namespace
}  // namespace ui
