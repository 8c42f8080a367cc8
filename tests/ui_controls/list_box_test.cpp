// A list of ten items in a real headless window: selection and its events, keyboard and wheel
// navigation, scrolling the selection into view, and the selection and item indices kept on the
// same item through insertions, removals and moves.
#include "ui/controls/list_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui_controls/control_window_fixture.h"
#include "tests/ui_window/driven_timers.h"
#include "ui/controls/box.h"
#include "ui/controls/list_container_element.h"
#include "ui/controls/vlayout.h"
#include "ui/window/event_args.h"

namespace ui {
namespace {

constexpr int kItems = 10;
constexpr int kItemHeight = 50;  // ten items in a 300-pixel view: a vertical range of 200

// A list over a column layout, made by the window fixture.
class ColumnList : public ListBox {
 public:
  ColumnList() : ListBox(std::make_unique<VLayout>()) {}
};

// Items are named by their number at creation; the trace shows "+n" for an item's select,
// "-n" for its unselect and "[new,previous]" for the list's select. The list lies over the
// window's left half and reaches below it.
class ListWindow : public ControlWindowFixture<ColumnList> {
 protected:
  void SetUp() override {
    ControlWindowFixture::SetUp();
    list_ = root_;
    list_->SetAttribute(L"vscrollbar", L"true");
    list_->GetCodeEventHandlers()[kEventSelect].push_back([this](EventArgs* event) {
      if (event->sender == list_) {
        trace_ += "[" + std::to_string(event->wParam) + "," +
                  std::to_string(static_cast<int>(event->lParam)) + "]";
      }
      return true;
    });
    for (int i = 0; i < kItems; ++i) ASSERT_TRUE(list_->Add(MakeItem(i)));
    Arrange();
  }

  ListContainerElement* MakeItem(int number) {
    auto* item = new ListContainerElement;
    item->SetName(L"item" + std::to_wstring(number));
    item->SetAttribute(L"height", std::to_wstring(kItemHeight));
    const std::string name = std::to_string(number);
    item->GetCodeEventHandlers()[kEventSelect].push_back([this, item, name](EventArgs* event) {
      if (event->sender == item) trace_ += "+" + name;
      return true;
    });
    item->GetCodeEventHandlers()[kEventUnSelect].push_back([this, item, name](EventArgs* event) {
      if (event->sender == item) trace_ += "-" + name;
      return true;
    });
    return item;
  }
  void Arrange() {
    list_->SetPos(RECT{0, 0, 200, 300});
    window_->SetArrangePending(false);
    PumpMessages();
  }
  ListContainerElement* Item(size_t index) const {
    return dynamic_cast<ListContainerElement*>(list_->GetItemAt(index));
  }
  void Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(window_->GetHWND(), msg, wParam, lParam);
    PumpMessages();
  }
  void PressKey(WPARAM key) {
    Post(WM_KEYDOWN, key, 0);
    Post(WM_KEYUP, key, 0);
  }
  // The selected item's number, or -1.
  int SelectedNumber() const {
    const int index = list_->GetSelectedIndex();
    if (index < 0) return -1;
    return std::stoi(list_->GetItemAt(static_cast<size_t>(index))->GetName().substr(4));
  }
  // Every item's index matches its position and names this list.
  void ExpectIndicesInOrder() const {
    for (size_t i = 0; i < list_->GetCount(); ++i) {
      ASSERT_NE(Item(i), nullptr);
      EXPECT_EQ(Item(i)->GetIndex(), static_cast<int>(i));
      EXPECT_EQ(Item(i)->GetOwner(), list_);
    }
  }

  ListBox* list_ = nullptr;  // the fixture's root
  std::string trace_;
};

TEST_F(ListWindow, SelectingMovesTheSelectionWithItsEvents) {
  EXPECT_TRUE(list_->SelectItem(2, false, true));
  EXPECT_EQ(trace_, "+2[2,-1]");
  EXPECT_TRUE(Item(2)->IsSelected());
  trace_.clear();
  EXPECT_TRUE(list_->SelectItem(4, false, true));
  EXPECT_EQ(trace_, "-2+4[4,2]");
  EXPECT_FALSE(Item(2)->IsSelected());
  EXPECT_TRUE(Item(4)->IsSelected());
  trace_.clear();
  // The selected item is unselected first and selected again.
  EXPECT_TRUE(list_->SelectItem(4, false, true));
  EXPECT_EQ(trace_, "-4+4[4,4]");
  trace_.clear();
  // Without trigger only the unselect of the old item is sent.
  EXPECT_TRUE(list_->SelectItem(5, false, false));
  EXPECT_EQ(trace_, "-4");
  EXPECT_TRUE(Item(5)->IsSelected());
}

TEST_F(ListWindow, UnselectableTargetsFailAndLeaveNoSelection) {
  auto* plain = new Control;
  plain->SetAttribute(L"height", L"10");
  ASSERT_TRUE(list_->Add(plain));
  Item(6)->SetVisible(false);
  Item(7)->SetEnabled(false);
  const struct {
    int index;
    const char* what;
  } cases[] = {{-1, "none"},
               {6, "invisible"},
               {7, "disabled"},
               {kItems, "not a list item"},
               {kItems + 1, "past the end"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(list_->SelectItem(1, false, false));
    trace_.clear();
    EXPECT_FALSE(list_->SelectItem(c.index, false, true)) << c.what;
    EXPECT_EQ(list_->GetSelectedIndex(), -1) << c.what;
    EXPECT_FALSE(Item(1)->IsSelected()) << c.what;
    EXPECT_EQ(trace_, "-1") << c.what;
  }
}

TEST_F(ListWindow, KeysMoveTheSelectionOverUnselectableItems) {
  struct Case {
    const char* what;
    int start;  // selected index before the key, -1 none
    std::vector<int> disabled;
    std::vector<int> hidden;
    WPARAM key;
    int expected;
  };
  const Case cases[] = {
      {"down", 3, {}, {}, VK_DOWN, 4},
      {"down skips a disabled item", 3, {4}, {}, VK_DOWN, 5},
      {"down on the last selects it again", 9, {}, {}, VK_DOWN, 9},
      {"down with only unselectable items after", 7, {8}, {9}, VK_DOWN, -1},
      {"down from no selection", -1, {}, {}, VK_DOWN, 0},
      {"up", 3, {}, {}, VK_UP, 2},
      {"up skips a hidden item", 3, {}, {2}, VK_UP, 1},
      {"up from the first", 0, {}, {}, VK_UP, 0},
      {"up with nothing selectable before searches forward", 2, {0, 1}, {}, VK_UP, 2},
      {"home with a disabled first item", 5, {0}, {}, VK_HOME, 1},
      {"end", 2, {}, {}, VK_END, 9},
      {"end with an invisible last item", 2, {}, {9}, VK_END, -1},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < kItems; ++i) {
      Item(i)->SetEnabled(true);
      Item(i)->SetVisible(true);
    }
    for (const int i : c.disabled) Item(i)->SetEnabled(false);
    for (const int i : c.hidden) Item(i)->SetVisible(false);
    list_->SelectItem(c.start, false, false);
    window_->SetFocusControl(c.start >= 0 ? static_cast<Control*>(Item(c.start)) : list_);
    trace_.clear();
    PressKey(c.key);
    EXPECT_EQ(list_->GetSelectedIndex(), c.expected) << c.what;
    if (c.expected >= 0) {
      EXPECT_EQ(window_->GetFocusControl(), Item(c.expected)) << c.what;
      EXPECT_NE(trace_.find("[" + std::to_string(c.expected) + ","), std::string::npos)
          << c.what << ": " << trace_;
    }
  }
}

TEST_F(ListWindow, SelectionScrollsIntoView) {
  // Item 8 spans 400..450 in a 300-pixel view: the view ends at its bottom.
  ASSERT_EQ(list_->GetScrollRange().cy, 200);
  ASSERT_TRUE(list_->SelectItem(8, false, true));
  EXPECT_EQ(list_->GetScrollPos().cy, 150);
  // A visible item does not scroll the list.
  ASSERT_TRUE(list_->SelectItem(5, false, true));
  EXPECT_EQ(list_->GetScrollPos().cy, 150);
  // Item 1 spans 50..100: the view starts at its top.
  ASSERT_TRUE(list_->SelectItem(1, false, true));
  EXPECT_EQ(list_->GetScrollPos().cy, 50);
}

TEST_F(ListWindow, AnItemOfANestedListScrollsTheOuterListToo) {
  // Item 8 (400..450) holds a list of one item that fills it.
  auto* inner = new ColumnList;
  ASSERT_TRUE(Item(8)->Add(inner));
  auto* innerItem = new ListContainerElement;
  ASSERT_TRUE(inner->Add(innerItem));
  Arrange();
  ASSERT_TRUE(inner->SelectItem(0, false, false));
  EXPECT_EQ(inner->GetScrollPos().cy, 0);
  EXPECT_EQ(list_->GetScrollPos().cy, 150);
  EXPECT_EQ(list_->GetSelectedIndex(), -1) << "the outer selection is not touched";
}

TEST_F(ListWindow, WheelMovesTheSelectionOnlyWithScrollSelect) {
  ASSERT_TRUE(list_->SelectItem(5, false, false));
  const LPARAM at = MAKELPARAM(150, 150);  // screen point over the list
  Post(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), at);
  window_->timers().PollAt(window_->timers().NowMs() + 1000);  // past the animated step
  EXPECT_EQ(list_->GetSelectedIndex(), 5);
  EXPECT_EQ(list_->GetScrollPos().cy, 120);  // the plain list scrolls instead

  list_->SetAttribute(L"scrollselect", L"true");
  list_->SetScrollPos(SIZE{0, 0});
  for (int expected = 6; expected <= 9; ++expected) {
    Post(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), at);
    EXPECT_EQ(list_->GetSelectedIndex(), expected);
  }
  EXPECT_EQ(list_->GetScrollPos().cy, 200);  // item 9 scrolled into view
  Post(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), at);
  EXPECT_EQ(list_->GetSelectedIndex(), 8);
}

TEST_F(ListWindow, ClickingAnItemSelectsIt) {
  Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 70));  // item 1
  Post(WM_LBUTTONUP, 0, MAKELPARAM(20, 70));
  EXPECT_EQ(list_->GetSelectedIndex(), 1);
  EXPECT_EQ(trace_, "+1[1,-1]");
}

TEST_F(ListWindow, SelectionStaysOnItsItemThroughInsertionsAndMoves) {
  ASSERT_TRUE(list_->SelectItem(4, false, false));
  ASSERT_TRUE(list_->AddAt(MakeItem(10), 1));
  EXPECT_EQ(list_->GetSelectedIndex(), 5);
  EXPECT_EQ(SelectedNumber(), 4);
  ExpectIndicesInOrder();
  ASSERT_TRUE(list_->AddAt(MakeItem(11), 8));  // after the selection
  EXPECT_EQ(SelectedNumber(), 4);
  const std::unique_ptr<ListContainerElement> stray(MakeItem(12));
  EXPECT_FALSE(list_->AddAt(stray.get(), 50)) << "past the end";

  // Moves across the selection, onto it, and of the selected item itself.
  const struct {
    int from;
    int to;
  } moves[] = {{0, 9}, {9, 0}, {5, 2}, {2, 11}};
  for (const auto& m : moves) {
    ASSERT_TRUE(list_->SetItemIndex(list_->GetItemAt(m.from), m.to)) << m.from << "->" << m.to;
    EXPECT_EQ(SelectedNumber(), 4) << m.from << "->" << m.to;
    ExpectIndicesInOrder();
  }
  EXPECT_FALSE(list_->SetItemIndex(list_->GetItemAt(0), list_->GetCount()));
  EXPECT_TRUE(Item(list_->GetSelectedIndex())->IsSelected());
}

TEST_F(ListWindow, RemovingTheSelectedItemSelectsTheOneInItsPlace) {
  ASSERT_TRUE(list_->SelectItem(3, false, false));
  trace_.clear();
  ASSERT_TRUE(list_->RemoveAt(3));
  // The item before the removed one gets the unselect step and is named as the previous one.
  EXPECT_EQ(trace_, "-2+4[3,2]");
  EXPECT_EQ(SelectedNumber(), 4);
  ExpectIndicesInOrder();

  // With only unselectable items after it, the nearest earlier one is selected.
  ASSERT_TRUE(list_->SelectItem(8, false, false));  // item 9, the last
  ASSERT_TRUE(list_->Remove(list_->GetItemAt(8)));
  EXPECT_EQ(SelectedNumber(), 8);

  // Removing an earlier item keeps the selection on its item.
  ASSERT_TRUE(list_->RemoveAt(0));
  EXPECT_EQ(SelectedNumber(), 8);
  ExpectIndicesInOrder();
  EXPECT_FALSE(list_->RemoveAt(list_->GetCount()));
  EXPECT_FALSE(list_->Remove(nullptr));

  list_->RemoveAll();
  EXPECT_EQ(list_->GetSelectedIndex(), -1);
  EXPECT_EQ(list_->GetCount(), 0u);
}

TEST_F(ListWindow, HidingTheSelectedItemClearsTheSelection) {
  ASSERT_TRUE(list_->SelectItem(2, false, false));
  trace_.clear();
  Item(2)->SetVisibleAnimated(false);
  EXPECT_FALSE(Item(2)->IsVisible());
  EXPECT_FALSE(Item(2)->IsSelected());
  EXPECT_EQ(list_->GetSelectedIndex(), -1);
  // Hiding an unselected item leaves the selection alone.
  ASSERT_TRUE(list_->SelectItem(4, false, false));
  Item(5)->SetVisibleAnimated(false);
  EXPECT_EQ(list_->GetSelectedIndex(), 4);
}

TEST_F(ListWindow, AFadingSelectedItemClearsTheSelectionWhenItIsGone) {
  InstalledDrivenTimers timers;
  Item(3)->SetAttribute(L"fadealpha", L"true");  // 250 ms
  Item(3)->SetVisibleAnimated(true);
  timers.PollAt(1000);
  ASSERT_TRUE(list_->SelectItem(3, false, false));
  trace_.clear();
  Item(3)->SetVisibleAnimated(false);
  timers.PollAt(1249);
  EXPECT_TRUE(Item(3)->IsVisible());
  EXPECT_EQ(list_->GetSelectedIndex(), 3);
  timers.PollAt(1250);
  EXPECT_FALSE(Item(3)->IsVisible());
  EXPECT_FALSE(Item(3)->IsSelected());
  EXPECT_EQ(list_->GetSelectedIndex(), -1);
  EXPECT_EQ(trace_, "-3");
  // Shown again before a new hide ends, it keeps a new selection.
  Item(3)->SetVisibleAnimated(true);
  timers.PollAt(2000);
  ASSERT_TRUE(list_->SelectItem(3, false, false));
  Item(3)->SetVisibleAnimated(false);
  Item(3)->SetVisibleAnimated(true);
  timers.PollAt(3000);
  EXPECT_EQ(list_->GetSelectedIndex(), 3);
}

TEST_F(ListWindow, AnItemCannotUnselectItself) {
  ASSERT_TRUE(list_->SelectItem(2, false, false));
  Item(2)->Selected(false, true);
  EXPECT_EQ(list_->GetSelectedIndex(), 2);
  Item(4)->Selected(true, true);
  EXPECT_EQ(list_->GetSelectedIndex(), 4);
  Item(6)->SetEnabled(false);
  Item(6)->Selected(true, true);
  EXPECT_EQ(list_->GetSelectedIndex(), 4);
}

TEST_F(ListWindow, ScrollItemToTopAndTopItem) {
  EXPECT_EQ(list_->GetTopItem(), Item(0));
  EXPECT_TRUE(list_->ScrollItemToTopByName(L"item3"));
  EXPECT_EQ(list_->GetScrollPos().cy, 150);
  EXPECT_EQ(list_->GetTopItem(), Item(2)) << "item 2 ends exactly at the view top";
  list_->SetScrollPos(SIZE{0, 151});
  EXPECT_EQ(list_->GetTopItem(), Item(3));

  EXPECT_FALSE(list_->ScrollItemToTopByName(L"nothing"));
  EXPECT_FALSE(list_->ScrollItemToTopByName(L"ITEM3")) << "names compare exactly";
  Control stranger;
  EXPECT_FALSE(list_->ScrollItemToTop(&stranger));
  EXPECT_EQ(list_->GetScrollPos().cy, 151);
  // The view is clamped to the range; the item's top is still reachable as a request.
  EXPECT_TRUE(list_->ScrollItemToTop(Item(9)));
  EXPECT_EQ(list_->GetScrollPos().cy, 200);
}

TEST_F(ListWindow, ItemEventsFromDoubleClickEnterAndContextMenu) {
  std::vector<int> sent;
  for (const int type : {kEventMouseDoubleClick, kEventReturn, kEventMouseMenu}) {
    Item(1)->GetCodeEventHandlers()[type].push_back([&sent, type](EventArgs*) {
      sent.push_back(type);
      return true;
    });
  }
  Item(1)->SetContextMenuUsed(true);
  Post(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 70));
  EXPECT_EQ(sent, std::vector<int>{kEventMouseDoubleClick});
  sent.clear();
  window_->SetFocusControl(Item(1));
  PressKey(VK_RETURN);
  EXPECT_EQ(sent, std::vector<int>{kEventReturn});
  sent.clear();
  list_->SelectItem(-1, false, false);
  trace_.clear();
  Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 70));
  Post(WM_CONTEXTMENU, 0, MAKELPARAM(120, 170));
  EXPECT_EQ(sent, std::vector<int>{kEventMouseMenu});
  EXPECT_EQ(trace_, "+1[1,-1]") << "the menu request selects the item first";
}

// A list placed in a plain root box, which destroys removed children at once.
class ListInBox : public ControlWindowFixture<Box> {
 protected:
  void SetUp() override {
    ControlWindowFixture::SetUp();
    root_->SetDelayedDestroy(false);
  }
};

TEST_F(ListInBox, AHandlerThatDestroysTheListWhileTheSelectionScrollsEndsTheSelection) {
  auto list = std::make_unique<ColumnList>();
  list->SetAttribute(L"vscrollbar", L"true");
  for (int i = 0; i < 3; ++i) {
    auto* item = new ListContainerElement;
    item->SetAttribute(L"height", std::to_wstring(kItemHeight));
    ASSERT_TRUE(list->Add(item));
  }
  ColumnList* raw = Place(std::move(list));  // 50 pixels high: item 2 lies below the view
  raw->GetCodeEventHandlers()[kEventScrollChange].push_back([this, raw](EventArgs*) {
    root_->Remove(raw);
    return true;
  });
  EXPECT_FALSE(raw->SelectItem(2, true, true));
  EXPECT_EQ(root_->GetCount(), 0u);
}

}  // namespace
}  // namespace ui
