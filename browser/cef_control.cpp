/*
 * Connects an off-screen browser to a window's control tree. Init registers the message filter,
 * makes the handler and requests the browser, which may arrive later, so code that needs it tests
 * Browser() first. Frames come in through OnPaint, are copied into the view or popup bitmap, and
 * reach the screen at the next Paint. In the other direction, MessageHandler checks the control's
 * state once and passes input to the key, mouse and wheel helpers, which rely on that check and
 * use Browser() untested. The filter is registered only while a handler exists, and SetWindow and
 * the destructor follow the same condition.
 */
#include "browser/cef_control.h"

#include <algorithm>
#include <cstring>

#include "base/thread_registry.h"
#include "browser/browser_input_flags.h"
#include "platform/browser/cef_browser.h"
#include "platform/browser/cef_browser_host.h"
#include "platform/win_keys.h"
#include "platform/win_message.h"
#include "platform/win_window.h"
#include "ui/render/i_render_context.h"
#include "ui/window/event_args.h"
#include "ui/window/window.h"

namespace comp {

namespace {

// A default CefRect has no area, which is how popup_rect_ says that no popup is shown.
bool HasArea(const CefRect& rect) { return rect.width > 0 && rect.height > 0; }

}  // namespace

CefControl::CefControl() = default;

CefControl::~CefControl() {
  // The browsers are closed while the handler is still attached. Detaching comes next, so that no
  // later event is delivered to a control whose members are being destroyed.
  if (Browser()) browser_handler_->CloseAllBrowser();
  DetachHandler();
  if (browser_handler_ && window_ != nullptr) window_->RemoveMessageFilter(this);
  view_dc_.Reset();
  popup_dc_.Reset();
}

void CefControl::SetWindow(ui::Window* window, ui::Box* parent, bool init) {
  // Before Init there is no filter to move and no handler to tell; Init registers with whatever
  // window is set by then.
  if (!browser_handler_) {
    ui::Control::SetWindow(window, parent, init);
    return;
  }
  // The filter has to leave the old window before the base call, because window_ is read afresh
  // afterwards and may then be another window or null.
  if (window_ != nullptr) window_->RemoveMessageFilter(this);
  ui::Control::SetWindow(window, parent, init);
  if (window_ != nullptr) window_->AddMessageFilter(this);
  browser_handler_->SetHostWindow(window_ != nullptr ? window_->GetHWND() : nullptr);
}

void CefControl::Init() {
  // A repeated Init keeps the handler and browser and does not register the filter twice.
  if (!browser_handler_) {
    if (window_ != nullptr) window_->AddMessageFilter(this);
    MakeHandler();
    CreateBrowser();
  }
  MakeBridge();
  OnInit();
}

void CefControl::CreateBrowser() {
  if (Browser()) return;
  CefWindowInfo info;
  info.SetAsWindowless(window_ != nullptr ? window_->GetHWND() : nullptr, transparent_);
  // Creation is asynchronous: Browser() can still be null after this returns. The handler is
  // passed as the client and receives the browser's events.
  CefBrowserHost::CreateBrowser(info, browser_handler_, CefString(), CefBrowserSettings());
}

void CefControl::SetPos(RECT rect) {
  ui::Control::SetPos(rect);
  if (browser_handler_) browser_handler_->SetViewRect(rect);
}

void CefControl::SetVisibleAnimated(bool visible) {
  ui::Control::SetVisibleAnimated(visible);
  // WasHidden takes the opposite sense, hence the negation.
  if (CefRefPtr<CefBrowser> browser = Browser()) browser->GetHost()->WasHidden(!visible);
}

void CefControl::SetInheritedVisible(bool visible) {
  ui::Control::SetInheritedVisible(visible);
  if (CefRefPtr<CefBrowser> browser = Browser()) browser->GetHost()->WasHidden(!visible);
}

void CefControl::HandleMessage(ui::EventArgs& event) {
  if (CefRefPtr<CefBrowser> browser = Browser()) {
    if (event.type == ui::kEventFocusGained) browser->GetHost()->SendFocusEvent(true);
    if (event.type == ui::kEventFocusLost) browser->GetHost()->SendFocusEvent(false);
  }
  ui::Control::HandleMessage(event);
}

void CefControl::Paint(ui::IRenderContext* context, const RECT& dirty) {
  ui::Control::Paint(context, dirty);
  // Until a first frame has been copied, only the base control's content is drawn.
  if (!view_dc_.IsValid() || !Browser()) return;
  const HDC target = context->GetDC();
  BitBlt(target, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top,
         view_dc_.dc, 0, 0, SRCCOPY);
  // The popup is drawn after the view so that it lies on top. A negative offset moves the source
  // instead of the target: with popup_rect_.x = -10, drawing starts at the control's left edge
  // from column 10 of the popup bitmap.
  if (HasArea(popup_rect_) && popup_dc_.IsValid()) {
    BitBlt(target, rect_.left + std::max(popup_rect_.x, 0), rect_.top + std::max(popup_rect_.y, 0),
           popup_rect_.width, popup_rect_.height, popup_dc_.dc, std::max(-popup_rect_.x, 0),
           std::max(-popup_rect_.y, 0), SRCCOPY);
  }
}

// --- Frames -----------------------------------------------------------------------------

void CefControl::CopyFrame(BitmapDC& bitmap, const FrameBuffer& frame) {
  frame.Read([&](const uint8_t* pixels, int width, int height) {
    // The bitmap is reused while the frame size stays the same and remade when it changes.
    if (!bitmap.Fits(width, height)) {
      bitmap.Init(window_ != nullptr ? window_->GetPaintDC() : nullptr, width, height);
    }
    // Init may have failed, so the fit is tested again before copying. A pixel takes 4 bytes, so
    // an 800 x 600 frame copies 1,920,000 bytes; the cast comes first so that the product is
    // computed in size_t.
    if (bitmap.Fits(width, height) && bitmap.info.bmBits != nullptr)
      std::memcpy(bitmap.info.bmBits, pixels, static_cast<size_t>(width) * height * 4);
  });
}

void CefControl::OnPaint(CefRefPtr<CefBrowser>, cef_paint_element_type_t type,
                         const std::vector<CefRect>&,
                         const std::shared_ptr<const FrameBuffer>& frame) {
  if (!frame) return;
  // A popup frame is dropped unless a view bitmap exists and OnPopupSize has already given the
  // popup an area.
  if (type == PET_VIEW) {
    CopyFrame(view_dc_, *frame);
  } else if (type == PET_POPUP && view_dc_.IsValid() && HasArea(popup_rect_)) {
    CopyFrame(popup_dc_, *frame);
  }
  Invalidate();
}

void CefControl::OnPopupShow(CefRefPtr<CefBrowser> browser, bool show) {
  // Showing needs no work here, since the position comes through OnPopupSize. Hiding clears the
  // rectangle, which stops Paint from drawing the popup, and asks the runtime for a new view
  // frame.
  if (show) return;
  popup_rect_ = CefRect{};
  browser->GetHost()->Invalidate(PET_VIEW);
}

void CefControl::OnPopupSize(CefRefPtr<CefBrowser>, const CefRect& rect) {
  if (HasArea(rect)) popup_rect_ = rect;
}

// --- Developer tools --------------------------------------------------------------------

bool CefControl::OpenDevTools(ui::Control* view) {
  auto* target = dynamic_cast<CefControl*>(view);
  // A view of another type, or tools that are already open, leave everything unchanged and still
  // give true.
  if (target == nullptr || devtools_open_) return true;
  CefRefPtr<CefBrowser> browser = Browser();
  CefRefPtr<CefBrowser> targetBrowser = target->Browser();
  if (browser && targetBrowser) {
    CefWindowInfo info;
    info.SetAsWindowless(window_ != nullptr ? window_->GetHWND() : nullptr, transparent_);
    // The tools' browser is given the view's client, so its frames and events go to the view's
    // handler, not to this control's.
    browser->GetHost()->ShowDevTools(info, targetBrowser->GetHost()->GetClient(),
                                     CefBrowserSettings(), CefPoint());
    devtools_open_ = true;
    if (devtools_state_hook) devtools_state_hook(true);
    return true;
  }
  if (!target->browser_handler_) return true;
  // Tried again once the view has its next browser, unless either control is gone.
  auto self = MakeWeakCallback([this, target] {
    auto retry = MakeWeakCallback([this, target] { OpenDevTools(target); });
    // The posted task holds plain pointers to both controls, so it is guarded twice: by this
    // control's weak callback and by the view's weak flag.
    base::ThreadRegistry::Instance().PostTask(
        base::kThreadUI, base::WeakCallback<base::TaskClosure>(target->GetWeakFlag(), retry));
  });
  target->browser_handler_->AddAfterCreatedTask(self);
  return true;
}

// --- Input ------------------------------------------------------------------------------

CefMouseEvent CefControl::MouseEventAt(POINT point, WPARAM wParam) const {
  CefMouseEvent event;
  // Window coordinates become control coordinates: x = 130 with rect_.left = 100 gives 30. Nothing
  // is clamped, so a drag beyond the left or top edge gives negative values.
  event.x = point.x - rect_.left;
  event.y = point.y - rect_.top;
  event.modifiers = MouseModifiers(wParam);
  return event;
}

void CefControl::SendKey(UINT msg, WPARAM wParam, LPARAM lParam) {
  CefKeyEvent event;
  // A key press is sent as a raw key-down without text; the text follows in the separate WM_CHAR
  // or WM_SYSCHAR message, which takes the default branch.
  switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      event.type = KEYEVENT_RAWKEYDOWN;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      event.type = KEYEVENT_KEYUP;
      break;
    default:
      event.type = KEYEVENT_CHAR;
      break;
  }
  event.windows_key_code = static_cast<int>(wParam);
  event.native_key_code = static_cast<int>(lParam);
  event.is_system_key = msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP || msg == WM_SYSCHAR;
  event.modifiers = KeyModifiers(wParam, lParam);
  Browser()->GetHost()->SendKeyEvent(event);
}

void CefControl::HandleMouse(UINT msg, WPARAM wParam, POINT point, bool& handled) {
  CefRefPtr<CefBrowserHost> host = Browser()->GetHost();
  const bool inside = PtInRect(&rect_, point);
  // While the host window has the mouse capture, moves and releases are forwarded even from
  // outside the control, so the page sees the end of a drag that left it. Presses must start
  // inside.
  const bool held = inside || (window_ != nullptr && GetCapture() == window_->GetHWND());
  switch (msg) {
    case WM_MOUSEMOVE:
      if (held) host->SendMouseMoveEvent(MouseEventAt(point, wParam), false);
      return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (!inside) return;
      // MessageHandler forwards keys only when the control is focused, so a click has to take the
      // focus before the page can receive typing.
      SetFocus();
      host->SendMouseClickEvent(MouseEventAt(point, wParam),
                                msg == WM_LBUTTONDOWN   ? MBT_LEFT
                                : msg == WM_RBUTTONDOWN ? MBT_RIGHT
                                                        : MBT_MIDDLE,
                                false, 1);
      return;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
      if (held) {
        host->SendMouseClickEvent(MouseEventAt(point, wParam),
                                  msg == WM_LBUTTONUP ? MBT_LEFT : MBT_MIDDLE, true, 1);
      }
      return;
    case WM_RBUTTONUP:
      if (held) {
        CefMouseEvent event = MouseEventAt(point, wParam);
        event.x = point.x;
        event.y = point.y;
        host->SendMouseClickEvent(event, MBT_RIGHT, true, 1);
      }
      return;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      if (!inside) return;
      host->SendMouseClickEvent(MouseEventAt(point, wParam), MBT_LEFT, false, 2);
      handled = true;
      return;
    case WM_MOUSELEAVE:
      if (!inside) return;
      host->SendMouseMoveEvent(MouseEventAt(point, wParam), true);
      handled = true;
      return;
    default:
      return;
  }
}

void CefControl::HandleWheel(WPARAM wParam, LPARAM lParam, bool& handled) {
  // Wheel messages carry screen coordinates, unlike the other mouse messages, so the point is
  // converted before the hit test. WindowFromPoint needs the unconverted point and rejects places
  // covered by another window.
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (window_ == nullptr || WindowFromPoint(point) != window_->GetHWND()) return;
  ScreenToClient(window_->GetHWND(), &point);
  if (!PtInRect(&rect_, point)) return;
  // The high word is signed: 0xFF88 must become -120, not 65416.
  const int delta = static_cast<short>(HIWORD(wParam));
  const CefMouseEvent event = MouseEventAt(point, wParam);
  // With Shift held, the same delta scrolls horizontally.
  if (GetKeyState(VK_SHIFT) < 0) {
    Browser()->GetHost()->SendMouseWheelEvent(event, delta, 0);
  } else {
    Browser()->GetHost()->SendMouseWheelEvent(event, 0, delta);
  }
  handled = true;
}

LRESULT CefControl::MessageHandler(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = false;
  // The helpers below dereference Browser() on the strength of this test, so it must stay ahead of
  // them.
  if (!IsVisible() || !IsEnabled() || !Browser()) return 0;
  switch (msg) {
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      Browser()->GetHost()->SendCaptureLostEvent();
      handled = true;
      return 0;
    case WM_SETCURSOR: {
      // WM_SETCURSOR carries no position, so the cursor is asked for and converted to client
      // coordinates.
      POINT cursor{};
      GetCursorPos(&cursor);
      ScreenToClient(window_->GetHWND(), &cursor);
      if (PtInRect(&rect_, cursor)) {
        DefWindowProcW(window_->GetHWND(), msg, wParam, lParam);
        handled = true;
      }
      return 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      if (IsFocused()) {
        SendKey(msg, wParam, lParam);
        handled = true;
      }
      return 0;
    case WM_MOUSEWHEEL:
      HandleWheel(wParam, lParam, handled);
      return 0;
    default:
      // Every other message ends up here, mouse message or not; HandleMouse ignores the ones it
      // does not list.
      HandleMouse(msg, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, handled);
      return 0;
  }
}

}  // namespace comp
