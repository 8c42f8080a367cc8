// Touch contacts and touch or pen pointers turned into events for the control tree. Only the
// primary pointer and the first contact of a touch message count; while the mouse, a touch or
// a pointer holds a control, the other two kinds of input wait.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/win_message.h"
#include "platform/win_touch.h"
#include "platform/win_window.h"
#include "ui/controls/control.h"
#include "ui/window/event_args.h"
#include "ui/window/touch_input_functions.h"
#include "ui/window/window.h"

namespace ui {

namespace {

// More contacts than any touch screen reports; a larger count in a message is not allocated.
constexpr uint32_t kMaxTouchContacts = 256;
constexpr float kPressureScale = 1.0f / 1024.0f;

}  // namespace

void Window::OnTouch(WPARAM wParam, LPARAM lParam) {
  const TouchInputFunctions& functions = TouchInputFunctions::Get();
  const auto handle = reinterpret_cast<HTOUCHINPUT>(lParam);
  const uint32_t count = std::min(static_cast<uint32_t>(wParam), kMaxTouchContacts);
  std::vector<TOUCHINPUT> contacts(count);
  if (count != 0 && functions.getTouchInputInfo != nullptr &&
      functions.getTouchInputInfo(handle, count, contacts.data(), sizeof(TOUCHINPUT)) == 1 &&
      contacts[0].dwID != 0) {
    OnTouchContact(contacts[0], wParam, lParam);
  }
  if (functions.closeTouchInputHandle != nullptr) functions.closeTouchInputHandle(handle);
}

void Window::OnTouchContact(const TOUCHINPUT& contact, WPARAM wParam, LPARAM lParam) {
  POINT point{contact.x / 100, contact.y / 100};
  ScreenToClient(hwnd_, &point);
  if ((contact.dwFlags & TOUCHEVENTF_DOWN) != 0) {
    if (buttonDown_ != nullptr || pointer_ != nullptr) return;
    if (!HoldControlAt(point, lastTouchPos_, touch_, true)) return;
    // A focus handler may have removed the control; the reference is cleared then.
    if (touch_ != nullptr) touch_->SendEvent(kEventTouchDown, wParam, lParam, 0, point);
  } else if ((contact.dwFlags & TOUCHEVENTF_MOVE) != 0) {
    if (buttonDown_ != nullptr || pointer_ != nullptr) return;
    if (point.x == lastTouchPos_.x && point.y == lastTouchPos_.y) return;
    lastTouchPos_ = point;
    if (touch_ != nullptr && HandleMouseEnterLeave(point, wParam, 0) && touch_ != nullptr) {
      touch_->SendEvent(kEventTouchMove, wParam, 0, 0, point);
    }
  } else if ((contact.dwFlags & TOUCHEVENTF_UP) != 0) {
    lastTouchPos_ = point;
    ReleaseCapture();
    captured_ = false;
    if (touch_ != nullptr) touch_->SendEvent(kEventTouchUp, wParam, lParam, 0, point);
    touch_ = nullptr;
  }
}

bool Window::OnPointer(UINT msg, WPARAM wParam, LPARAM lParam) {
  if ((HIWORD(wParam) & POINTER_MESSAGE_FLAG_PRIMARY) == 0) return true;
  const TouchInputFunctions& functions = TouchInputFunctions::Get();
  const UINT32 pointerId = LOWORD(wParam);
  POINTER_INPUT_TYPE type = 0;
  if (functions.getPointerType == nullptr || functions.getPointerType(pointerId, &type) != 1) {
    return false;
  }
  POINT point{};
  UINT32 pressure = 0;
  if (type == PT_TOUCH) {
    POINTER_TOUCH_INFO info{};
    if (functions.getPointerTouchInfo == nullptr ||
        !functions.getPointerTouchInfo(pointerId, &info)) {
      return false;
    }
    point = info.pointerInfo.ptPixelLocationRaw;
    pressure = info.pressure;
  } else if (type == PT_PEN) {
    POINTER_PEN_INFO info{};
    if (functions.getPointerPenInfo == nullptr || !functions.getPointerPenInfo(pointerId, &info)) {
      return false;
    }
    point = info.pointerInfo.ptPixelLocationRaw;
    pressure = info.pressure;
  } else {
    return false;  // the default processing makes mouse messages of it
  }
  ScreenToClient(hwnd_, &point);
  const float scaledPressure = static_cast<float>(pressure) * kPressureScale;

  switch (msg) {
    case WM_POINTERUPDATE:
      if (buttonDown_ != nullptr || touch_ != nullptr) return true;
      lastMousePos_ = point;
      if (pointer_ == nullptr || !HandleMouseEnterLeave(point, 0, lParam)) return false;
      return SendPointerEvent(kEventPointerUpdate, 0, point, scaledPressure);
    case WM_POINTERDOWN:
      if (buttonDown_ != nullptr || touch_ != nullptr) return true;
      if (!HoldControlAt(point, lastMousePos_, pointer_, true)) return false;
      return SendPointerEvent(kEventPointerDown, lParam, point, scaledPressure);
    default: {  // up, leave, capture changed
      lastMousePos_ = point;
      ReleaseCapture();
      captured_ = false;
      const bool handled = SendPointerEvent(kEventPointerUp, lParam, point, scaledPressure);
      pointer_ = nullptr;
      return handled;
    }
  }
}

bool Window::SendPointerEvent(int eventType, LPARAM lParam, POINT point, float pressure) {
  // Enter, leave and focus handlers may have removed the control; the reference is cleared
  // then, and so may the event's own handlers.
  Control* target = pointer_;
  if (target == nullptr) return false;
  const std::weak_ptr<base::WeakFlag> alive = target->GetWeakFlag();
  target->SendEvent(eventType, 0, lParam, 0, point, pressure);
  return !alive.expired() && target->IsReceivePointerMsg();
}

}  // namespace ui
