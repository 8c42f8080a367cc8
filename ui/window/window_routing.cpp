// The message side of the window: filters first, then mouse, keyboard and focus messages
// turned into events for the control tree (touch and pointer input in their own file), the
// hover tooltip, and the focus and tab order.
#include <memory>

#include "platform/win_message.h"
#include "platform/win_window.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/controls/rich_edit.h"
#include "ui/window/event_args.h"
#include "ui/window/ui_message_filter.h"
#include "ui/window/ui_messages.h"
#include "ui/window/window.h"

namespace ui {

namespace {

// Notifications and commands of child windows come back to them with this added.
constexpr UINT kReflectedMessageOffset = 0x2000;
constexpr DWORD kHoverTimeWithoutTooltip = 200;

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

Control* HitTestVisitor(Control* control, LPVOID point) {
  const RECT pos = control->GetPos(true);
  return PtInRect(&pos, *static_cast<const POINT*>(point)) ? control : nullptr;
}

// The tab-order walk: visits the visible, enabled controls in tree order and keeps the tab
// stops around the focus control.
struct TabWalk {
  Control* focus = nullptr;
  bool forward = true;
  bool passedFocus = false;
  Control* first = nullptr;        // first tab stop of the tree
  Control* last = nullptr;         // last tab stop seen so far
  Control* beforeFocus = nullptr;  // last tab stop before the focus control
  Control* taken = nullptr;

  static Control* Visit(Control* control, LPVOID data) {
    auto* walk = static_cast<TabWalk*>(data);
    if (control == walk->focus) {
      walk->passedFocus = true;
      walk->beforeFocus = walk->last;
    } else if (control->IsTabStop() && walk->forward && (walk->passedFocus || !walk->focus)) {
      walk->taken = control;
      return control;
    }
    if (!control->IsTabStop()) return nullptr;
    if (walk->first == nullptr) walk->first = control;
    walk->last = control;
    return nullptr;
  }

  Control* Result() const {
    if (forward || focus == nullptr) return taken != nullptr ? taken : first;
    return passedFocus && beforeFocus != nullptr ? beforeFocus : last;
  }
};

}  // namespace

LRESULT Window::RouteMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = false;
  const LRESULT filtered = RouteThroughFilters(msg, wParam, lParam, handled);
  if (handled) return filtered;
  switch (msg) {
    case WM_SIZE:
      OnSize(wParam, lParam);
      handled = true;
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus(wParam, lParam);
      return 0;
    case WM_PAINT:
      PaintWindow();
      handled = true;
      return 0;
    case WM_CLOSE:
      OnClose(wParam, lParam);
      return 0;
    case WM_ERASEBKGND:
      handled = true;
      return 1;
    case WM_SETCURSOR:
      handled = OnSetCursor(wParam, lParam);
      return 0;
    case WM_NOTIFY:
      if (lParam == 0) {
        handled = true;
        return 0;
      }
      return SendMessageW(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom,
                          msg + kReflectedMessageOffset, wParam, lParam);
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (lParam == 0) return 0;
      handled = true;
      return SendMessageW(reinterpret_cast<HWND>(lParam), msg + kReflectedMessageOffset, wParam,
                          lParam);
    case WM_CONTEXTMENU:
      OnContextMenu(wParam, lParam);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(wParam, lParam);
      return 0;
    case WM_KEYUP:
      if (keyDown_ != nullptr) {
        keyDown_->SendEvent(kEventKeyUp, wParam, lParam, LOWORD(wParam));
        keyDown_ = nullptr;
      }
      return 0;
    case WM_CHAR:
      if (focus_ != nullptr) focus_->SendEvent(kEventChar, wParam, lParam, LOWORD(wParam));
      return 0;
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
      if (focus_ != nullptr) {
        focus_->SendEvent(
            msg == WM_IME_STARTCOMPOSITION ? kEventImeStartComposition : kEventImeEndComposition,
            wParam, lParam);
      }
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(wParam, lParam);
      return 0;
    case WM_LBUTTONDOWN:
      OnButtonDown(kEventMouseButtonDown, true, wParam, lParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnButtonDown(kEventInternalDoubleClick, false, wParam, lParam);
      return 0;
    case WM_RBUTTONDOWN:
      OnButtonDown(kEventMouseRightButtonDown, true, wParam, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(kEventMouseButtonUp, false, wParam, lParam);
      return 0;
    case WM_RBUTTONUP:
      // The context-menu message that follows uses and clears the reference.
      OnButtonUp(kEventMouseRightButtonUp, true, wParam, lParam);
      return 0;
    case WM_MOUSEWHEEL:
      OnMouseWheel(wParam, lParam);
      return 0;
    case WM_MOUSEHOVER:
      handled = OnMouseHover(wParam, lParam);
      return 0;
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return 0;
    case WM_TOUCH:
      OnTouch(wParam, lParam);
      return 0;
    case WM_POINTERUPDATE:
    case WM_POINTERDOWN:
    case WM_POINTERUP:
    case WM_POINTERLEAVE:
    case WM_POINTERCAPTURECHANGED:
      handled = OnPointer(msg, wParam, lParam);
      return 0;
    case UIMSG_REAP_CONTROLS:
      ReapControls();
      return 0;
    default:
      return 0;
  }
}

LRESULT Window::RouteThroughFilters(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  // By index: a filter may remove itself or others while it runs.
  for (size_t i = 0; i < messageFilters_.size(); ++i) {
    bool claimed = false;
    const LRESULT result = messageFilters_[i]->MessageHandler(msg, wParam, lParam, claimed);
    // The controls still see mouse moves that a filter claimed.
    if (claimed && msg != WM_MOUSEMOVE) {
      handled = true;
      return result;
    }
  }
  return 0;
}

void Window::OnSize(WPARAM wParam, LPARAM lParam) {
  if (focus_ != nullptr) focus_->SendEvent(kEventWindowResize, wParam, lParam, 0, lastMousePos_);
  if (root_ != nullptr) root_->Relayout();
  if (wParam == SIZE_MAXIMIZED || wParam == SIZE_RESTORED) FitShadowToSizeState(wParam);
}

void Window::FitShadowToSizeState(WPARAM sizeState) {
  Box* shadowBox = shadow_.IsAttached() ? shadow_.GetShadowBox() : nullptr;
  if (shadowBox == nullptr) return;
  // A maximised window fills its area: no ring, square corners.
  const bool maximised = sizeState == SIZE_MAXIMIZED;
  shadow_.SetCurrentShadowCorner(maximised ? RECT{0, 0, 0, 0} : shadow_.GetSavedShadowCorner());
  shadowBox->GetLayout()->SetPadding(shadow_.GetShadowCorner(), false);
  if (shadow_.IsRoundCorner() && shadowBox->GetCount() > 0) {
    shadowBox->GetItemAt(0)->SetBorderRound(maximised ? SIZE{0, 0} : Shadow::kContentBorderRound);
  }
}

void Window::OnKillFocus(WPARAM wParam, LPARAM lParam) {
  Control* target = pointer_ != nullptr ? pointer_ : (touch_ != nullptr ? touch_ : buttonDown_);
  lastMousePos_ = PointOf(lParam);
  if (target == nullptr || !target->IsReleaseOnFocusLoss()) return;
  ReleaseCapture();
  captured_ = false;
  target->SendEvent(kEventMouseButtonUp, wParam, lParam, 0, lastMousePos_);
  buttonDown_ = nullptr;
  touch_ = nullptr;
  pointer_ = nullptr;
}

void Window::OnClose(WPARAM wParam, LPARAM lParam) {
  const POINT origin{0, 0};
  if (hover_ != nullptr) hover_->SendEvent(kEventMouseLeave, wParam, lParam, 0, origin);
  for (Control** pressed : {&buttonDown_, &touch_, &pointer_}) {
    if (*pressed != nullptr) (*pressed)->SendEvent(kEventMouseButtonUp, wParam, lParam, 0, origin);
  }
  SetFocusControl(nullptr);
  if (const HWND owner = GetWindow(hwnd_, GW_OWNER)) SetFocus(owner);
}

bool Window::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(lParam) != HTCLIENT) return false;
  if (buttonDown_ != nullptr || touch_ != nullptr || pointer_ != nullptr) return true;
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(hwnd_, &cursor);
  lastMousePos_ = cursor;
  Control* control = FindControlAt(cursor);
  if (control == nullptr) return false;
  control->SendEvent(kEventSetCursor, wParam, lParam, 0, cursor);
  return true;
}

void Window::OnContextMenu(WPARAM wParam, LPARAM lParam) {
  POINT point = PointOf(lParam);
  ScreenToClient(hwnd_, &point);
  lastMousePos_ = point;
  if (buttonDown_ == nullptr) return;
  ReleaseCapture();
  captured_ = false;
  Control* receiver = buttonDown_;
  receiver->SendEvent(kEventContextMenuRequest, wParam, reinterpret_cast<LPARAM>(receiver), 0,
                      point);
  buttonDown_ = nullptr;
}

void Window::OnKeyDown(WPARAM wParam, LPARAM lParam) {
  if (focus_ == nullptr) return;
  if (wParam == VK_TAB) {
    // A rich edit that wants Tab gets it as a character.
    const auto* edit = dynamic_cast<const RichEdit*>(focus_);
    if (edit != nullptr && edit->IsVisible() && edit->IsEnabled() && edit->IsWantTab()) return;
    FocusNextTabControl(GetKeyState(VK_SHIFT) >= 0);
    return;
  }
  keyDown_ = focus_;
  keyDown_->SendEvent(kEventKeyDown, wParam, lParam, LOWORD(wParam));
}

void Window::OnMouseMove(WPARAM wParam, LPARAM lParam) {
  if (touch_ != nullptr || pointer_ != nullptr) return;
  if (!mouseTracking_) {
    const DWORD hoverTime =
        tooltip_ != nullptr
            ? static_cast<DWORD>(SendMessageW(tooltip_, TTM_GETDELAYTIME, TTDT_INITIAL, 0))
            : kHoverTimeWithoutTooltip;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, hwnd_, hoverTime};
    _TrackMouseEvent(&track);
    mouseTracking_ = true;
  }
  const POINT point = PointOf(lParam);
  lastMousePos_ = point;
  if (!HandleMouseEnterLeave(point, wParam, lParam)) return;
  Control* target = buttonDown_ != nullptr ? buttonDown_ : underMouse_;
  if (target != nullptr) target->SendEvent(kEventMouseMove, wParam, lParam, 0, point);
}

void Window::OnButtonDown(int eventType, bool takeFocus, WPARAM wParam, LPARAM lParam) {
  if (touch_ != nullptr || pointer_ != nullptr) return;
  const POINT point = PointOf(lParam);
  if (!HoldControlAt(point, lastMousePos_, buttonDown_, takeFocus)) return;
  // A focus handler may have removed the control; the reference is cleared then.
  if (buttonDown_ != nullptr) buttonDown_->SendEvent(eventType, wParam, lParam, 0, point);
}

bool Window::HoldControlAt(POINT point, POINT& lastPos, Control*& holder, bool takeFocus) {
  SetFocus(hwnd_);
  lastPos = point;
  Control* control = FindControlAt(point);
  if (control == nullptr || control->GetWindow() != this) return false;
  holder = control;
  if (takeFocus) control->SetFocus();
  SetCapture(hwnd_);
  captured_ = true;
  return true;
}

void Window::OnButtonUp(int eventType, bool keep, WPARAM wParam, LPARAM lParam) {
  const POINT point = PointOf(lParam);
  lastMousePos_ = point;
  ReleaseCapture();
  captured_ = false;
  if (buttonDown_ == nullptr) return;
  buttonDown_->SendEvent(eventType, wParam, lParam, 0, point);
  if (!keep) buttonDown_ = nullptr;
}

void Window::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
  POINT point = PointOf(lParam);
  ScreenToClient(hwnd_, &point);
  lastMousePos_ = point;
  Control* control = FindControlAt(point);
  if (control == nullptr || control->GetWindow() != this) return;
  const auto delta = static_cast<short>(HIWORD(wParam));
  control->SendEvent(kEventMouseScrollWheel, static_cast<WPARAM>(static_cast<intptr_t>(delta)),
                     lParam, 0, point);
}

bool Window::OnMouseHover(WPARAM wParam, LPARAM lParam) {
  mouseTracking_ = false;
  const POINT point = PointOf(lParam);
  Control* control = FindControlAt(point);
  if (control == nullptr) return false;
  // The hover handler may remove the control: then it shows no tip.
  const std::weak_ptr<base::WeakFlag> alive = control->GetWeakFlag();
  if (hover_ != nullptr) hover_->SendEvent(kEventMouseHover, wParam, lParam, 0, point);
  if (!alive.expired()) ShowToolTip(control);
  return true;
}

void Window::OnMouseLeave() {
  HideToolTip();
  // A move to -1, -1 gives the hover control its leave event; tracking stays on meanwhile so
  // that the move does not ask for tracking again.
  if (mouseTracking_) SendMessageW(hwnd_, WM_MOUSEMOVE, 0, -1);
  mouseTracking_ = false;
}

bool Window::HandleMouseEnterLeave(POINT point, WPARAM wParam, LPARAM lParam) {
  underMouse_ = FindControlAt(point);
  if (underMouse_ != nullptr && underMouse_->GetWindow() != this) return false;
  if (hover_ != nullptr && hover_ != underMouse_) {
    hover_->SendEvent(kEventMouseLeave, wParam, lParam, 0, point);
    hover_ = nullptr;
    HideToolTip();
  }
  Control* entered = underMouse_;
  if (entered != nullptr && entered != hover_) {
    const std::weak_ptr<base::WeakFlag> alive = entered->GetWeakFlag();
    entered->SendEvent(kEventMouseEnter, wParam, lParam, 0, point);
    if (!alive.expired()) hover_ = entered;
  }
  return true;
}

Control* Window::FindControlAt(POINT point) const {
  if (root_ == nullptr) return nullptr;
  return root_->FindControl(HitTestVisitor, &point, kFindVisible | kFindHitTest | kFindTopFirst,
                            POINT{0, 0});
}

void Window::SetFocusControl(Control* control) {
  if (GetFocus() != hwnd_ && control != focus_ && control != nullptr) SetFocus(hwnd_);
  if (control == focus_) return;
  // The events below may delete the control that is to take the focus.
  std::weak_ptr<base::WeakFlag> alive;
  if (control != nullptr) alive = control->GetWeakFlag();
  if (focus_ != nullptr) {
    focus_->SendEvent(kEventFocusLost);
    Control* lost = focus_;
    focus_ = nullptr;
    if (lost != nullptr) lost->SendEvent(kEventKillFocus, 0, 0, 0, lastMousePos_);
  }
  if (control == nullptr || alive.expired() || control->GetWindow() != this ||
      !control->IsVisible() || !control->IsEnabled()) {
    return;
  }
  focus_ = control;
  control->SendEvent(kEventFocusGained);
  if (focus_ != nullptr) focus_->SendEvent(kEventSetFocus, 0, 0, 0, lastMousePos_);
}

void Window::FocusNextTabControl(bool forward) {
  if (forward && arrangePending_) {
    InvalidateRect(hwnd_, nullptr, FALSE);
    return;
  }
  if (root_ == nullptr) return;
  TabWalk walk;
  walk.focus = focus_;
  walk.forward = forward;
  root_->FindControl(TabWalk::Visit, &walk, kFindVisible | kFindEnabled | kFindMeFirst,
                     POINT{0, 0});
  if (Control* next = walk.Result()) SetFocusControl(next);
}

}  // namespace ui
