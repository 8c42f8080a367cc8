// The launcher's input events as the parameters of the DevTools protocol's Input.dispatch*
// commands.
#pragma once

#include <json/json.h>

#include <string>

#include "platform/browser/cef_types.h"

namespace platform {

class InputEvents {
 public:
  // The protocol's modifier bits (Alt 1, Control 2, Meta 4, Shift 8) of the event flags.
  static int Modifiers(uint32_t flags);
  static Json::Value MouseClick(const CefMouseEvent& event, cef_mouse_button_type_t button,
                                bool mouseUp, int clickCount);
  // A move with the buttons held; a leave moves the pointer off the view.
  static Json::Value MouseMove(const CefMouseEvent& event, bool leave);
  static Json::Value MouseWheel(const CefMouseEvent& event, int deltaX, int deltaY);
  // `text` is the event's character (UTF-8) for a character event, else empty.
  static Json::Value Key(const CefKeyEvent& event, const std::string& text);
};

}  // namespace platform
