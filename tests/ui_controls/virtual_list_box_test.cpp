// A virtual list over a fake data provider in a real headless window: the elements stay at the
// budget, scrolling moves and refills them only past the rows they cover, each element shows
// the data item of its row, and refreshing follows a changed item count.
#include "ui/controls/virtual_list_box.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "tests/ui_controls/control_window_fixture.h"
#include "ui/controls/list_container_element.h"
#include "ui/controls/virtual_list_provider.h"

namespace ui {
namespace {

constexpr int kRowHeight = 30;
constexpr int kBudget = 25;

// Counts the elements it makes and records which data item each element shows.
class FakeProvider : public VirtualListProvider {
 public:
  Control* CreateElement() override {
    ++created;
    auto* element = new ListContainerElement;
    element->SetFixedHeight(kRowHeight, false);
    return element;
  }
  void FillElement(Control* control, int index) override {
    fills.push_back(index);
    shown[control] = index;
  }
  int GetElementCount() override { return count; }

  int count = 1000;
  int created = 0;
  std::vector<int> fills;
  std::map<Control*, int> shown;
};

// A virtual list of 1000 rows of 30 pixels and 25 elements, 200 x 300 pixels, as the root of
// a window.
class VirtualListWindow : public ControlWindowFixture<VirtualListBox> {
 protected:
  void SetUp() override {
    ControlWindowFixture::SetUp();
    list_ = root_;
    list_->SetAttribute(L"vscrollbar", L"true");
    list_->SetDataProvider(&provider_);
    list_->SetElementHeight(kRowHeight);
    list_->InitElement(kBudget);
    Arrange();
  }

  void Arrange() {
    list_->SetPos(RECT{0, 0, 200, 300});
    window_->SetArrangePending(false);
    PumpMessages();
  }
  // The item shown by the element whose row starts at the content offset, -1 when none.
  int ShownAt(int offset) {
    for (size_t i = 0; i < list_->GetCount(); ++i) {
      Control* element = list_->GetItemAt(i);
      if (element->GetPos(true).top == offset) return provider_.shown[element];
    }
    return -1;
  }
  // Every element placed on a data row shows that row's item and spans the list's width.
  void ExpectElementsShowTheirRows() {
    for (size_t i = 0; i < list_->GetCount(); ++i) {
      Control* element = list_->GetItemAt(i);
      const RECT pos = element->GetPos(true);
      EXPECT_EQ(pos.bottom - pos.top, kRowHeight) << "element " << i;
      EXPECT_EQ(pos.right - pos.left, 200) << "element " << i;
      const int row = pos.top / kRowHeight;
      if (row >= 0 && row < provider_.count) {
        EXPECT_EQ(provider_.shown[element], row) << "element " << i;
      }
    }
  }

  FakeProvider provider_;
  VirtualListBox* list_ = nullptr;  // the fixture's root
};

TEST_F(VirtualListWindow, TheRangeCoversAllRowsWithTheBudgetOfElements) {
  EXPECT_EQ(list_->GetCount(), static_cast<size_t>(kBudget));
  EXPECT_EQ(list_->GetScrollRange().cy, 1000 * kRowHeight - 300);
  ExpectElementsShowTheirRows();
  EXPECT_EQ(ShownAt(0), 0);

  list_->SetScrollPosY(3000);
  EXPECT_EQ(ShownAt(3000), 100);
  ExpectElementsShowTheirRows();
  for (const int position : {12345, 29700, 50, 0, 15000}) {
    list_->SetScrollPosY(position);
    EXPECT_EQ(ShownAt(position / kRowHeight * kRowHeight), position / kRowHeight) << position;
    ExpectElementsShowTheirRows();
  }
  EXPECT_EQ(provider_.created, kBudget);
  EXPECT_EQ(list_->GetCount(), static_cast<size_t>(kBudget));
}

TEST_F(VirtualListWindow, ScrollingWithinTheCoveredRowsRefillsNothing) {
  // The first arrangement covers rows 0..10 from the top: 330 pixels for a 300-pixel view.
  provider_.fills.clear();
  list_->SetScrollPosY(30);
  EXPECT_TRUE(provider_.fills.empty());
  list_->SetScrollPosY(31);
  EXPECT_EQ(provider_.fills.size(), static_cast<size_t>(kBudget));
  ExpectElementsShowTheirRows();

  // Moving down from 31: the elements cover rows 1..25, down to pixel 780.
  provider_.fills.clear();
  list_->SetScrollPosY(480);
  EXPECT_TRUE(provider_.fills.empty());
  // Moving up within them does nothing either, above them re-arranges upwards.
  list_->SetScrollPosY(40);
  EXPECT_TRUE(provider_.fills.empty());
  list_->SetScrollPosY(20);
  EXPECT_FALSE(provider_.fills.empty());
  EXPECT_EQ(ShownAt(0), 0);
  ExpectElementsShowTheirRows();
}

TEST_F(VirtualListWindow, RefreshFollowsTheItemCount) {
  struct Case {
    const char* what;
    int initialCount;
    int newCount;
    size_t elements;
  };
  const Case cases[] = {
      {"fewer items than elements", 1000, 10, 10},
      {"no items", 1000, 0, 0},
      {"more items than the budget", 5, 40, kBudget},
      {"more items within the budget", 5, 12, 12},
  };
  for (const Case& c : cases) {
    list_->RemoveAll();
    provider_ = FakeProvider{};
    provider_.count = c.initialCount;
    list_->InitElement(kBudget);
    Arrange();
    provider_.fills.clear();
    provider_.count = c.newCount;
    list_->Refresh();
    Arrange();
    EXPECT_EQ(list_->GetCount(), c.elements) << c.what;
    EXPECT_LE(provider_.created, kBudget) << c.what;
    ExpectElementsShowTheirRows();
    if (c.newCount <= kBudget) {
      // Every remaining element is refilled with the items from the first one.
      std::vector<int> expected;
      for (int i = 0; i < c.newCount; ++i) expected.push_back(i);
      EXPECT_EQ(provider_.fills, expected) << c.what;
    }
  }
}

TEST_F(VirtualListWindow, EndAndHomeScrollWhileArrowsDoNothing) {
  window_->SetFocusControl(list_);
  const auto press = [this](WPARAM key) {
    PostMessageW(window_->GetHWND(), WM_KEYDOWN, key, 0);
    PostMessageW(window_->GetHWND(), WM_KEYUP, key, 0);
    PumpMessages();
  };
  press(VK_END);
  EXPECT_EQ(list_->GetScrollPos().cy, list_->GetScrollRange().cy);
  ExpectElementsShowTheirRows();
  press(VK_HOME);
  EXPECT_EQ(list_->GetScrollPos().cy, 0);
  list_->SetScrollPosY(600);
  for (const WPARAM key : {VK_DOWN, VK_UP}) {
    press(key);
    EXPECT_EQ(list_->GetScrollPos().cy, 600);
    EXPECT_EQ(list_->GetSelectedIndex(), -1);
  }
}

TEST_F(VirtualListWindow, RemoveAllStartsOverAtTheTop) {
  list_->SetScrollPosY(3000);
  list_->RemoveAll();
  EXPECT_EQ(list_->GetCount(), 0u);
  EXPECT_EQ(list_->GetScrollPos().cy, 0);
  list_->InitElement(kBudget);
  Arrange();
  EXPECT_EQ(ShownAt(0), 0);
  ExpectElementsShowTheirRows();
}

TEST(VirtualListBoxAlone, WithoutProviderOrRowHeightNothingIsArranged) {
  VirtualListBox list;
  list.InitElement(5);
  EXPECT_EQ(list.GetCount(), 0u);
  EXPECT_EQ(list.GetItemCount(), 0);
  list.Refresh();
  EXPECT_EQ(list.GetCount(), 0u);

  FakeProvider provider;
  list.SetDataProvider(&provider);
  list.InitElement(3);
  ASSERT_EQ(list.GetCount(), 3u);
  const RECT before = list.GetItemAt(1)->GetPos(true);
  list.SetPos(RECT{0, 0, 100, 60});  // row height 0: the elements stay where they are
  EXPECT_TRUE(SameRect(list.GetItemAt(1)->GetPos(true), before));
}

}  // namespace
}  // namespace ui
