#include "ui/controls/combo_wnd.h"

#include <algorithm>

#include "platform/win_message.h"
#include "platform/win_monitor.h"
#include "platform/win_window.h"
#include "ui/controls/box.h"
#include "ui/controls/combo.h"
#include "ui/controls/list_box.h"

namespace ui {

std::wstring CComboWnd::GetWindowClassName() const { return L"ComboWnd"; }

bool CComboWnd::Init(Combo* owner) {
  owner_ = owner;
  Window* ownerWindow = owner_->GetWindow();
  if (ownerWindow == nullptr) return false;
  if (Create(ownerWindow->GetHWND(), L"", WS_POPUP, WS_EX_TOOLWINDOW, true, PopupRect()) ==
      nullptr) {
    return false;
  }
  ::ShowWindow(hwnd_, SW_SHOW);
  // The owner's frame stays drawn as active while the popup has the focus.
  HWND topLevel = hwnd_;
  while (HWND parent = GetParent(topLevel)) topLevel = parent;
  SendMessageW(topLevel, WM_NCACTIVATE, TRUE, 0);
  return true;
}

RECT CComboWnd::PopupRect() const {
  const SIZE offset = owner_->GetScrollOffset();
  RECT combo = owner_->GetPos(true);
  OffsetRect(&combo, -offset.cx, -offset.cy);
  const SIZE dropBox = owner_->GetDropBoxSize();
  const int width = dropBox.cx > 0 ? dropBox.cx : combo.right - combo.left;
  ListBox* list = owner_->GetListBox();
  int height = 2;
  for (size_t i = 0; i < list->GetCount(); ++i) {
    Control* item = list->GetItemAt(i);
    if (item->IsVisible()) height += item->MeasureSize(SIZE{width, dropBox.cy}).cy;
  }
  height = std::min(height, static_cast<int>(dropBox.cy));
  const HWND ownerHwnd = owner_->GetWindow()->GetHWND();
  const auto toScreen = [ownerHwnd](RECT rect) {
    MapWindowPoints(ownerHwnd, nullptr, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
  };
  const RECT below =
      toScreen(RECT{combo.left, combo.bottom + 1, combo.left + width, combo.bottom + 1 + height});
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(ownerHwnd, MONITOR_DEFAULTTONEAREST), &monitor);
  if (below.bottom <= monitor.rcWork.bottom && !owner_->IsPopupTop()) return below;
  return toScreen(RECT{combo.left, combo.top - height, combo.left + width, combo.top});
}

LRESULT CComboWnd::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE) {
    Window::Init(hwnd_);
    auto* root = new Box();
    root->SetAutoDestroy(false);
    AttachRootControl(root);
    root->Add(owner_->GetListBox());
    SetResourcePath(owner_->GetWindow()->GetResourcePath());
    GetShadow().SetAttached(false);
    return 0;
  }
  if (msg == WM_CLOSE && owner_ != nullptr) {
    owner_->SetWindow(owner_->GetWindow(), owner_->GetParent(), false);
    owner_->SetPos(owner_->GetPos(true));
    owner_->SetFocus();
  } else if (msg == WM_KILLFOCUS && owner_ != nullptr && !closing_ &&
             reinterpret_cast<HWND>(wParam) != hwnd_) {
    closing_ = true;
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
    // A selection changed while the list was open (by the keyboard) is taken over silently.
    ListBox* list = owner_->GetListBox();
    const int selected = list->GetSelectedIndex();
    if (selected >= 0 && static_cast<size_t>(selected) < list->GetCount() &&
        selected != owner_->GetCurSel()) {
      owner_->SetCurSel(selected);
      list->SelectItem(selected, false, false);
    }
    ReturnDropList();
  }
  if (!closing_) {
    bool handled = false;
    const LRESULT result = RouteMessage(msg, wParam, lParam, handled);
    if (handled) return result;
  }
  return CallWindowProcW(previousWndProc_, hwnd_, msg, wParam, lParam);
}

void CComboWnd::ReturnDropList() {
  auto* root = static_cast<Box*>(GetRoot());
  ListBox* list = owner_->GetListBox();
  if (root == nullptr || root->GetItemIndex(list) < 0) return;
  root->Remove(list);
  list->SetWindow(nullptr, nullptr, false);
}

void CComboWnd::CloseForGoneOwner() {
  ReturnDropList();
  owner_ = nullptr;
  closing_ = true;  // no later message reaches a control
  // Closed later: the combo may go while this window is routing one of its own messages.
  PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void CComboWnd::OnWindowGone(HWND /*hwnd*/) {
  if (owner_ != nullptr) {
    ReturnDropList();
    owner_->OnPopupGone();
  }
  delete this;
}

}  // namespace ui
