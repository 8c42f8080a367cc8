// Combos in a real headless window: where and how large the popup opens, picking an item with
// posted clicks, the focus leaving the popup, the painted selected text, the items' list and
// destroying a combo while its popup is open.
#include "ui/controls/combo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui_controls/control_window_fixture.h"
#include "tests/ui_controls/paint_canvas.h"
#include "ui/controls/box.h"
#include "ui/controls/combo_wnd.h"
#include "ui/controls/list_box.h"
#include "ui/controls/list_container_element.h"
#include "ui/controls/scroll_bar.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

constexpr int kItemHeight = 30;

// The combo is placed at the window's top-left, 100 x 50, with items 30 pixels high whose normal
// text colour is red; its select events are recorded as "[new,previous]".
class ComboWindow : public ControlWindowFixture<Box> {
 protected:
  void SetUp() override {
    ControlWindowFixture::SetUp();
    GlobalResources::SetTextColor(L"red", 0xFFFF0000);
  }

  Combo* PlaceCombo(int items,
                    const std::vector<std::pair<std::wstring, std::wstring>>& attributes = {}) {
    root_->RemoveAll();
    PumpMessages();
    auto combo = std::make_unique<Combo>();
    for (const auto& [name, value] : attributes) combo->SetAttribute(name, value);
    for (int i = 0; i < items; ++i) {
      auto* item = new ListContainerElement();
      item->SetAttribute(L"height", std::to_wstring(kItemHeight));
      item->SetAttribute(L"text", L"choice " + std::to_wstring(i));
      item->SetAttribute(L"font", L"test");
      item->SetAttribute(L"normaltextcolor", L"red");
      EXPECT_TRUE(combo->Add(item));
    }
    Combo* raw = combo.get();
    trace_.clear();
    raw->GetCodeEventHandlers()[kEventSelect].push_back([this, raw](EventArgs* event) {
      if (event->sender == raw) {
        trace_ += "[" + std::to_string(event->wParam) + "," +
                  std::to_string(static_cast<int>(event->lParam)) + "]";
      }
      return true;
    });
    return Place(std::move(combo));
  }
  // Clicks the combo; the popup opens and is laid out.
  CComboWnd* Open(Combo* combo) {
    Post(window_->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    Post(window_->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    CComboWnd* popup = combo->GetComboWnd();
    if (popup != nullptr) {
      UpdateWindow(popup->GetHWND());
      PumpMessages();
    }
    return popup;
  }
  // Clicks the second item in the popup: with the list's one-pixel padding it spans rows 31
  // to 61.
  void PickSecondItem(HWND popupHwnd) {
    Post(popupHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 45));
    Post(popupHwnd, WM_LBUTTONUP, 0, MAKELPARAM(50, 45));
  }
  void Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(hwnd, msg, wParam, lParam);
    PumpMessages();
  }
  // The combo's rectangle on the screen.
  RECT ComboOnScreen(Combo* combo) const {
    RECT rect = combo->GetPos(true);
    MapWindowPoints(window_->GetHWND(), nullptr, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
  }

  std::string trace_;
};

TEST_F(ComboWindow, ThePopupOpensBelowAsHighAsItsItemsUpToTheDropBoxHeight) {
  struct Case {
    int items;
    std::vector<std::pair<std::wstring, std::wstring>> attributes;
    bool above;
    int width, height;
  };
  const Case cases[] = {
      {3, {}, false, 100, 92},   // 3 * 30 + 2
      {5, {}, false, 100, 150},  // 152 is more than the default 150
      {5, {{L"dropboxsize", L"300,200"}}, false, 300, 152},
      {3, {{L"popuptop", L"true"}}, true, 100, 92},
  };
  for (const Case& c : cases) {
    Combo* combo = PlaceCombo(c.items, c.attributes);
    CComboWnd* popup = Open(combo);
    ASSERT_NE(popup, nullptr) << c.items;
    EXPECT_EQ(popup->GetWindowClassName(), L"ComboWnd");
    RECT rect{};
    GetWindowRect(popup->GetHWND(), &rect);
    const RECT anchor = ComboOnScreen(combo);
    EXPECT_EQ(rect.left, anchor.left) << c.items;
    EXPECT_EQ(rect.right - rect.left, c.width) << c.items;
    EXPECT_EQ(rect.bottom - rect.top, c.height) << c.items;
    if (c.above) {
      EXPECT_EQ(rect.bottom, anchor.top);
    } else {
      EXPECT_EQ(rect.top, anchor.bottom + 1);  // one pixel between the combo and the popup
    }
    combo->Deactivate();
    PumpMessages();
    EXPECT_EQ(combo->GetComboWnd(), nullptr) << c.items;
  }
}

TEST_F(ComboWindow, NearTheBottomOfTheWorkAreaThePopupOpensAbove) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window_->GetHWND(), MONITOR_DEFAULTTONEAREST), &monitor);
  SetWindowPos(window_->GetHWND(), nullptr, 100, monitor.rcWork.bottom - 100, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  PumpMessages();
  Combo* combo = PlaceCombo(3);
  CComboWnd* popup = Open(combo);
  ASSERT_NE(popup, nullptr);
  RECT rect{};
  GetWindowRect(popup->GetHWND(), &rect);
  EXPECT_EQ(rect.bottom, ComboOnScreen(combo).top);
  EXPECT_EQ(rect.bottom - rect.top, 92);
}

TEST_F(ComboWindow, PickingAnItemClosesThePopupSelectsItAndPaintsItsText) {
  Combo* combo = PlaceCombo(3);
  PaintCanvas canvas(100, 50);
  combo->PaintWithAlpha(canvas.get(), RECT{0, 0, 100, 50});
  EXPECT_EQ(canvas.RedAndBlueInk().first, 0);  // nothing selected: no text

  CComboWnd* popup = Open(combo);
  ASSERT_NE(popup, nullptr);
  const HWND popupHwnd = popup->GetHWND();
  PickSecondItem(popupHwnd);
  EXPECT_EQ(trace_, "[1,-1]");
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_EQ(combo->GetComboWnd(), nullptr);
  EXPECT_FALSE(IsWindow(popupHwnd));

  combo->PaintWithAlpha(canvas.get(), RECT{0, 0, 100, 50});
  EXPECT_GT(canvas.RedAndBlueInk().first, 10);

  // A selection by code while the popup is closed raises nothing on the combo.
  combo->GetListBox()->SelectItem(2, false, true);
  EXPECT_EQ(trace_, "[1,-1]");

  const std::weak_ptr<base::WeakFlag> item = combo->GetListBox()->GetItemAt(0)->GetWeakFlag();
  combo->RemoveAll();
  EXPECT_TRUE(item.expired());  // the list owns its items
  EXPECT_EQ(combo->GetCurSel(), -1);
  canvas.get()->Clear();
  combo->PaintWithAlpha(canvas.get(), RECT{0, 0, 100, 50});
  EXPECT_EQ(canvas.RedAndBlueInk().first, 0);
}

TEST_F(ComboWindow, TheFocusLeavingThePopupClosesItAndTakesOverTheListsSelectionSilently) {
  Combo* combo = PlaceCombo(3);
  CComboWnd* popup = Open(combo);
  ASSERT_NE(popup, nullptr);
  const HWND popupHwnd = popup->GetHWND();
  ASSERT_TRUE(combo->GetListBox()->SelectItem(2, false, false));  // as the keys would
  SetFocus(window_->GetHWND());
  PumpMessages();
  EXPECT_FALSE(IsWindow(popupHwnd));
  EXPECT_EQ(combo->GetComboWnd(), nullptr);
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_EQ(trace_, "");
  EXPECT_EQ(combo->GetListBox()->GetWindow(), nullptr);  // handed back, detached
  EXPECT_EQ(combo->GetListBox()->GetCount(), 3u);

  // It opens again with the same list.
  ASSERT_NE(Open(combo), nullptr);
  EXPECT_EQ(combo->GetListBox()->GetWindow(), combo->GetComboWnd());
}

TEST_F(ComboWindow, ItemsGoIntoTheListAndTheDropBoxAttributesApplyToIt) {
  Combo* combo =
      PlaceCombo(0, {{L"dropbox", L"bkcolor=\"red\" name=\"drop\""}, {L"vscrollbar", L"false"}});
  ListBox* list = combo->GetListBox();
  EXPECT_EQ(list->GetBkColor(), L"red");
  EXPECT_EQ(list->GetName(), L"drop");
  EXPECT_NE(list->GetVerticalScrollBar(), nullptr);
  EXPECT_EQ(list->GetHorizontalScrollBar(), nullptr);
  EXPECT_EQ(list->GetLayout()->GetPadding().left, 1);

  auto* item = new ListContainerElement();
  EXPECT_FALSE(item->IsReceivePointerMsg());
  EXPECT_TRUE(combo->Add(item));
  EXPECT_TRUE(item->IsReceivePointerMsg());
  EXPECT_EQ(combo->GetCount(), 1u);
  EXPECT_EQ(list->GetItemAt(0), item);
  EXPECT_TRUE(combo->Remove(item));  // destroyed by the list, as a box destroys its children
  EXPECT_EQ(combo->GetCount(), 0u);
}

TEST_F(ComboWindow, DestroyingAComboWithItsPopupOpenClosesThePopup) {
  Combo* combo = PlaceCombo(3);
  CComboWnd* popup = Open(combo);
  ASSERT_NE(popup, nullptr);
  const HWND popupHwnd = popup->GetHWND();
  const std::weak_ptr<base::WeakFlag> item = combo->GetListBox()->GetItemAt(0)->GetWeakFlag();
  root_->RemoveAll();
  PumpMessages();  // the window reaps the combo
  EXPECT_FALSE(IsWindow(popupHwnd));
  EXPECT_TRUE(item.expired());
}

TEST_F(ComboWindow, AClickHandlerThatDestroysTheComboEndsTheOpening) {
  Combo* combo = PlaceCombo(3);
  root_->SetDelayedDestroy(false);
  bool clicked = false;
  combo->GetCodeEventHandlers()[kEventClick].push_back([this, combo, &clicked](EventArgs*) {
    clicked = true;
    root_->Remove(combo);
    return true;
  });
  Post(window_->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  Post(window_->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_TRUE(clicked);
  EXPECT_EQ(root_->GetCount(), 0u);
}

TEST_F(ComboWindow, ASelectHandlerThatDestroysTheComboClosesThePopupSafely) {
  Combo* combo = PlaceCombo(3);
  root_->SetDelayedDestroy(false);
  combo->GetCodeEventHandlers()[kEventSelect].push_back([this, combo](EventArgs*) {
    root_->Remove(combo);
    return true;
  });
  CComboWnd* popup = Open(combo);
  ASSERT_NE(popup, nullptr);
  const HWND popupHwnd = popup->GetHWND();
  PickSecondItem(popupHwnd);  // the pick arrives while the popup routes its button message
  EXPECT_EQ(trace_, "[1,-1]");
  EXPECT_EQ(root_->GetCount(), 0u);
  EXPECT_FALSE(IsWindow(popupHwnd));
}

}  // namespace
}  // namespace ui
