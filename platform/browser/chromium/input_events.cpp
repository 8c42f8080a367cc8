/*
 * Builds the JSON parameters for mouse and key events. The mouse methods start from Mouse, which
 * fills in type, position, modifiers and held buttons, and then add what is particular to a click,
 * move or wheel; Key builds its own. Nothing is kept between calls, so a result depends on the
 * arguments alone.
 */
#include "platform/browser/chromium/input_events.h"

namespace platform {

namespace {

const char* ButtonName(cef_mouse_button_type_t button) {
  switch (button) {
    case MBT_LEFT:
      return "left";
    case MBT_MIDDLE:
      return "middle";
    case MBT_RIGHT:
      return "right";
  }
  return "none";
}

// The protocol's held-buttons bits: left 1, right 2, middle 4.
int Buttons(uint32_t flags) {
  return ((flags & EVENTFLAG_LEFT_MOUSE_BUTTON) ? 1 : 0) |
         ((flags & EVENTFLAG_RIGHT_MOUSE_BUTTON) ? 2 : 0) |
         ((flags & EVENTFLAG_MIDDLE_MOUSE_BUTTON) ? 4 : 0);
}

Json::Value Mouse(const char* type, int x, int y, uint32_t flags) {
  Json::Value params;
  params["type"] = type;
  params["x"] = x;
  params["y"] = y;
  params["modifiers"] = InputEvents::Modifiers(flags);
  params["buttons"] = Buttons(flags);
  return params;
}

}  // namespace

int InputEvents::Modifiers(uint32_t flags) {
  // Control with Shift gives 2 + 8 = 10; the Meta bit, 4, is never set.
  return ((flags & EVENTFLAG_ALT_DOWN) ? 1 : 0) | ((flags & EVENTFLAG_CONTROL_DOWN) ? 2 : 0) |
         ((flags & EVENTFLAG_SHIFT_DOWN) ? 8 : 0);
}

Json::Value InputEvents::MouseClick(const CefMouseEvent& event, cef_mouse_button_type_t button,
                                    bool mouseUp, int clickCount) {
  Json::Value params =
      Mouse(mouseUp ? "mouseReleased" : "mousePressed", event.x, event.y, event.modifiers);
  params["button"] = ButtonName(button);
  params["clickCount"] = clickCount;
  return params;
}

Json::Value InputEvents::MouseMove(const CefMouseEvent& event, bool leave) {
  // A leave ignores the event's position and uses -1, -1, which lies outside the view, but keeps
  // its modifiers and buttons.
  Json::Value params = leave ? Mouse("mouseMoved", -1, -1, event.modifiers)
                             : Mouse("mouseMoved", event.x, event.y, event.modifiers);
  const int buttons = Buttons(event.modifiers);
  // One name has to stand for all held buttons, so left goes before right and right before middle:
  // left and middle held make 5, reported as "left", while "buttons" still carries both.
  params["button"] = (buttons & 1)   ? "left"
                     : (buttons & 2) ? "right"
                     : (buttons & 4) ? "middle"
                                     : "none";
  return params;
}

Json::Value InputEvents::MouseWheel(const CefMouseEvent& event, int deltaX, int deltaY) {
  Json::Value params = Mouse("mouseWheel", event.x, event.y, event.modifiers);
  // The launcher's deltas point up and left for positive values, the protocol's down and right.
  params["deltaX"] = -deltaX;
  // A deltaY of 120, upwards for the launcher, is sent as -120.
  params["deltaY"] = -deltaY;
  return params;
}

Json::Value InputEvents::Key(const CefKeyEvent& event, const std::string& text) {
  Json::Value params;
  switch (event.type) {
    case KEYEVENT_RAWKEYDOWN:
      params["type"] = "rawKeyDown";
      break;
    case KEYEVENT_KEYDOWN:
      params["type"] = "keyDown";
      break;
    case KEYEVENT_KEYUP:
      params["type"] = "keyUp";
      break;
    case KEYEVENT_CHAR:
      params["type"] = "char";
      // The text is used for character events only; for the other types it is ignored.
      params["text"] = text;
      params["unmodifiedText"] = text;
      break;
  }
  params["modifiers"] = Modifiers(event.modifiers);
  params["windowsVirtualKeyCode"] = event.windows_key_code;
  params["nativeVirtualKeyCode"] = event.native_key_code;
  params["isSystemKey"] = event.is_system_key;

  return params;
}

}  // namespace platform
