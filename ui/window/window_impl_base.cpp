#include "ui/window/window_impl_base.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win_desktop.h"
#include "platform/win_message.h"
#include "platform/win_monitor.h"
#include "platform/win_window.h"
#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/controls/control.h"
#include "ui/controls/rich_edit.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/event_args.h"
#include "ui/window/skin_builder.h"

namespace ui {

namespace {

constexpr LONG kWithoutCaption = static_cast<LONG>(0xFF3FFFFF);
// The message box text is cut where a 260-character buffer would end.
constexpr size_t kFailureTextCapacity = 259;
constexpr const wchar_t* kCaptionButtonNames[] = {L"closebtn", L"minbtn", L"maxbtn", L"restorebtn"};

// Controls that stay clickable inside the caption area.
bool TakesCaptionClicks(Control* control) {
  return dynamic_cast<ButtonTemplate<Control>*>(control) != nullptr ||
         dynamic_cast<ButtonTemplate<Box>*>(control) != nullptr ||
         dynamic_cast<RichEdit*>(control) != nullptr;
}

// The work area of the window's monitor, in screen coordinates, and that monitor's origin.
MONITORINFO MonitorOf(HWND hwnd) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor;
}

// The result of a handler that leaves the message to the window's routing.
LRESULT NotHandled(BOOL& handled) {
  handled = FALSE;
  return 0;
}

// A skin size limit as a track size: 0 (none) and the bare shadow inset leave the default.
void ApplyLimit(LONG limit, LONG inset, LONG& track) {
  if (limit != 0 && limit != inset) track = limit;
}

}  // namespace

UINT WindowImplBase::GetClassStyle() const { return CS_DBLCLKS; }

void WindowImplBase::OnWindowGone(HWND hwnd) {
  Window::OnWindowGone(hwnd);
  if (root_ != nullptr) ForgetControl(root_.get());
  DeleteWhenUnwound();
}

LRESULT WindowImplBase::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  BOOL handled = TRUE;
  LRESULT result = 0;
  switch (msg) {
    case WM_CREATE:
      result = OnCreate();
      break;
    case WM_DESTROY:
      result = OnDestroy(msg, wParam, lParam, handled);
      break;
    case WM_SIZE:
      result = OnSize(msg, wParam, lParam, handled);
      break;
    case WM_SETFOCUS:
      result = OnSetFocus(msg, wParam, lParam, handled);
      break;
    case WM_KILLFOCUS:
      result = OnKillFocus(msg, wParam, lParam, handled);
      break;
    case WM_CLOSE:
      result = OnClose(msg, wParam, lParam, handled);
      break;
    case WM_GETMINMAXINFO:
      result = OnGetMinMaxInfo(msg, wParam, lParam, handled);
      break;
    case WM_WINDOWPOSCHANGING:
      result = OnWindowPosChanging(msg, wParam, lParam, handled);
      break;
    case WM_NCCALCSIZE:
      result = OnNcCalcSize(msg, wParam, lParam, handled);
      break;
    case WM_NCHITTEST:
      result = OnNcHitTest(msg, wParam, lParam, handled);
      break;
    case WM_NCPAINT:
      result = OnNcPaint(msg, wParam, lParam, handled);
      break;
    case WM_NCACTIVATE:
      result = OnNcActivate(msg, wParam, lParam, handled);
      break;
    case WM_NCLBUTTONDBLCLK:
      result = OnNcLButtonDbClick(msg, wParam, lParam, handled);
      break;
    case WM_KEYDOWN:
      result = OnKeyDown(msg, wParam, lParam, handled);
      break;
    case WM_CHAR:
      result = OnChar(msg, wParam, lParam, handled);
      break;
    case WM_SYSCOMMAND:
      result = OnSysCommand(msg, wParam, lParam, handled);
      break;
    case WM_MOUSEMOVE:
      result = OnMouseMove(msg, wParam, lParam, handled);
      break;
    case WM_LBUTTONDOWN:
      result = OnLButtonDown(msg, wParam, lParam, handled);
      break;
    case WM_LBUTTONUP:
      result = OnLButtonUp(msg, wParam, lParam, handled);
      break;
    case WM_MOUSEWHEEL:
      result = OnMouseWheel(msg, wParam, lParam, handled);
      break;
    case WM_MOUSEHOVER:
      result = OnMouseHover(msg, wParam, lParam, handled);
      break;
    case WM_DPICHANGED:
      result = OnDpiChanged(msg, wParam, lParam, handled);
      break;
    default:
      handled = FALSE;
      break;
  }
  if (handled) return result;
  return Window::HandleMessage(msg, wParam, lParam);
}

LRESULT WindowImplBase::OnCreate() {
  SetWindowLongW(hwnd_, GWL_STYLE, GetStyle());
  Init(hwnd_);
  SetResourcePath(GetSkinFolder());
  const std::wstring skinPath = GetResourcePath() + GetSkinFile();
  SkinBuilder builder;
  Control* built = builder.Create(
      skinPath, MakeWeakCallback([this](const std::wstring& tag) { return CreateControl(tag); }),
      this, nullptr, nullptr);
  if (built == nullptr) {
    std::wstring text = L"Failed to load xml file " + skinPath;
    text.resize(std::min(text.size(), kFailureTextCapacity));
    MessageBoxW(nullptr, text.c_str(), L"UI", MB_ICONERROR);
    return -1;
  }
  AttachRootControl(shadow_.AttachShadow(built));
  InitWindow();
  FitToAutoSizedRoot();
  WireCaptionButtons();
  return 0;
}

void WindowImplBase::FitToAutoSizedRoot() {
  if (!root_->IsAutoSized()) return;
  const SIZE size = MeasureAutoSizedRoot();
  MoveWindow(hwnd_, 0, 0, size.cx, size.cy, FALSE);
}

void WindowImplBase::WireCaptionButtons() {
  for (const wchar_t* name : kCaptionButtonNames) {
    Control* control = FindControlByName(name);
    if (dynamic_cast<ButtonTemplate<Control>*>(control) == nullptr) continue;
    control->GetCodeEventHandlers()[kEventClick].push_back(
        MakeWeakCallback([this](EventArgs* args) { return OnCaptionButtonClick(args); }));
  }
}

bool WindowImplBase::OnCaptionButtonClick(EventArgs* args) {
  const std::wstring name = args->sender != nullptr ? args->sender->GetName() : std::wstring();
  if (name == L"closebtn") {
    Close(1);
  } else if (name == L"minbtn") {
    SendMessageW(hwnd_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  } else if (name == L"maxbtn") {
    SwapCaptionButtons(L"maxbtn", L"restorebtn");
    SendMessageW(hwnd_, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  } else if (name == L"restorebtn") {
    SwapCaptionButtons(L"restorebtn", L"maxbtn");
    SendMessageW(hwnd_, WM_SYSCOMMAND, SC_RESTORE, 0);
  }
  return true;
}

void WindowImplBase::SwapCaptionButtons(const wchar_t* hide, const wchar_t* show) {
  Control* hidden = FindControlByName(hide);
  Control* shown = FindControlByName(show);
  if (hidden == nullptr || shown == nullptr) return;
  hidden->SetVisibleAnimated(false);
  shown->SetVisibleAnimated(true);
}

void WindowImplBase::InitWindow() {}

LONG WindowImplBase::GetStyle() { return GetWindowLongW(hwnd_, GWL_STYLE) & kWithoutCaption; }

Control* WindowImplBase::CreateControl(const std::wstring& /*tagName*/) { return nullptr; }

LRESULT WindowImplBase::OnClose(UINT, WPARAM, LPARAM, BOOL& handled) { return NotHandled(handled); }

LRESULT WindowImplBase::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
  return NotHandled(handled);
}

LRESULT WindowImplBase::OnNcActivate(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  if (IsIconic(hwnd_)) return NotHandled(handled);
  return wParam == 0 ? TRUE : FALSE;
}

LRESULT WindowImplBase::OnNcCalcSize(UINT, WPARAM, LPARAM, BOOL&) { return 0; }

LRESULT WindowImplBase::OnWindowPosChanging(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  handled = FALSE;
  auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
  if (pos == nullptr || !IsZoomed(hwnd_) || (pos->flags & SWP_FRAMECHANGED) == 0) return 0;
  const HMONITOR monitor = MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST);
  if (monitor == MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY)) return 0;
  // Maximised on another monitor: fill exactly that monitor's work area.
  const RECT work = MonitorOf(hwnd_).rcWork;
  pos->x = work.left;
  pos->y = work.top;
  pos->cx = work.right - work.left;
  pos->cy = work.bottom - work.top;
  return 0;
}

LRESULT WindowImplBase::OnNcPaint(UINT, WPARAM, LPARAM, BOOL&) { return 0; }

LRESULT WindowImplBase::OnNcLButtonDbClick(UINT, WPARAM, LPARAM, BOOL&) { return 0; }

LRESULT WindowImplBase::OnNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL&) {
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(hwnd_, &point);
  RECT reference{};
  GetClientRect(hwnd_, &reference);
  if (shadow_.IsAttached()) {
    const RECT& inset = shadow_.GetShadowCorner();
    reference = RECT{reference.left + inset.left, reference.top + inset.top,
                     reference.right - inset.right, reference.bottom - inset.bottom};
  }
  if (!IsZoomed(hwnd_)) {
    const int sizing = SizingBorderHit(point, reference);
    if (sizing != HTNOWHERE) return sizing;
  }
  if (IsInCaption(point, reference)) {
    Control* control = FindControlAt(point);
    if (control != nullptr && !TakesCaptionClicks(control)) return HTCAPTION;
  }
  return HTCLIENT;
}

int WindowImplBase::SizingBorderHit(POINT point, const RECT& reference) const {
  const RECT& box = sizeBox_;
  const bool outside = point.x < reference.left || point.x > reference.right ||
                       point.y < reference.top || point.y > reference.bottom;
  // The shadow ring around the reference area is no border.
  if (outside) return HTCLIENT;
  const bool atLeft = point.x < reference.left + box.left;
  const bool atRight = point.x > reference.right - box.right;
  if (point.y < reference.top + box.top) {
    return atLeft ? HTTOPLEFT : (atRight ? HTTOPRIGHT : HTTOP);
  }
  if (point.y > reference.bottom - box.bottom) {
    return atLeft ? HTBOTTOMLEFT : (atRight ? HTBOTTOMRIGHT : HTBOTTOM);
  }
  if (atLeft) return HTLEFT;
  if (atRight) return HTRIGHT;
  return HTNOWHERE;
}

bool WindowImplBase::IsInCaption(POINT point, const RECT& reference) const {
  return point.x >= reference.left + caption_.left && point.x < reference.right - caption_.right &&
         point.y >= reference.top + caption_.top && point.y < reference.top + caption_.bottom;
}

LRESULT WindowImplBase::OnGetMinMaxInfo(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  handled = FALSE;
  auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
  if (info == nullptr) return 0;
  const MONITORINFO monitor = MonitorOf(hwnd_);
  const RECT& work = monitor.rcWork;
  info->ptMaxPosition = POINT{work.left - monitor.rcMonitor.left, work.top - monitor.rcMonitor.top};
  info->ptMaxSize = POINT{work.right - work.left, work.bottom - work.top};
  RECT inset{0, 0, 0, 0};
  if (shadow_.IsAttached()) inset = shadow_.GetShadowCorner();
  ApplyLimit(maxSize_.cx, inset.left + inset.right, info->ptMaxTrackSize.x);
  ApplyLimit(maxSize_.cy, inset.top + inset.bottom, info->ptMaxTrackSize.y);
  ApplyLimit(minSize_.cx, inset.left + inset.right, info->ptMinTrackSize.x);
  ApplyLimit(minSize_.cy, inset.top + inset.bottom, info->ptMinTrackSize.y);
  return 0;
}

LRESULT WindowImplBase::OnMouseWheel(UINT, WPARAM, LPARAM, BOOL& handled) {
  return NotHandled(handled);
}

LRESULT WindowImplBase::OnMouseHover(UINT, WPARAM, LPARAM, BOOL& handled) {
  return NotHandled(handled);
}

LRESULT WindowImplBase::OnDpiChanged(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  handled = FALSE;
  DpiScale::GetInstance().ApplyDpi(LOWORD(wParam));
  Box* shadowBox = shadow_.IsAttached() ? shadow_.GetShadowBox() : nullptr;
  if (shadowBox == nullptr) return 0;
  const RECT unscaled = shadow_.GetUnscaledShadowCorner();
  shadow_.SetShadowCorner(unscaled);
  shadowBox->GetLayout()->SetPadding(unscaled, true);
  return 0;
}

LRESULT WindowImplBase::OnSize(UINT, WPARAM, LPARAM, BOOL& handled) {
  handled = FALSE;
  if (IsIconic(hwnd_) || (roundCorner_.cx == 0 && roundCorner_.cy == 0)) return 0;
  RECT window{};
  GetWindowRect(hwnd_, &window);
  OffsetRect(&window, -window.left, -window.top);
  const HRGN region = CreateRoundRectRgn(0, 0, window.right + 1, window.bottom + 1, roundCorner_.cx,
                                         roundCorner_.cy);
  // Once set, the region belongs to the window.
  if (SetWindowRgn(hwnd_, region, TRUE) == 0) DeleteObject(region);
  return 0;
}

LRESULT WindowImplBase::OnChar(UINT, WPARAM, LPARAM, BOOL& handled) { return NotHandled(handled); }

LRESULT WindowImplBase::OnSysCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL&) {
  if (wParam == SC_CLOSE) {
    SendMessageW(hwnd_, WM_CLOSE, 0, 0);
    return 0;
  }
  return Window::HandleMessage(msg, wParam, lParam);
}

LRESULT WindowImplBase::OnKeyDown(UINT, WPARAM, LPARAM, BOOL& handled) {
  return NotHandled(handled);
}

LRESULT WindowImplBase::OnKillFocus(UINT, WPARAM, LPARAM, BOOL& handled) {
  return NotHandled(handled);
}

LRESULT WindowImplBase::OnSetFocus(UINT, WPARAM, LPARAM, BOOL& handled) {
  return NotHandled(handled);
}

LRESULT WindowImplBase::OnLButtonDown(UINT, WPARAM, LPARAM, BOOL& handled) {
  return NotHandled(handled);
}

LRESULT WindowImplBase::OnLButtonUp(UINT, WPARAM, LPARAM, BOOL& handled) {
  return NotHandled(handled);
}

LRESULT WindowImplBase::OnMouseMove(UINT, WPARAM, LPARAM, BOOL& handled) {
  return NotHandled(handled);
}

void WindowImplBase::ActiveWindow() {
  if (!IsWindow(hwnd_)) return;
  if (IsIconic(hwnd_)) {
    ::ShowWindow(hwnd_, SW_RESTORE);
    return;
  }
  if (!IsWindowVisible(hwnd_)) ::ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

void WindowImplBase::SetWindowText(const std::wstring& text) {
  SetWindowTextW(hwnd_, text.c_str());
}

LRESULT WindowImplBase::MessageHandler(UINT, WPARAM, LPARAM, bool&) { return 0; }

}  // namespace ui
