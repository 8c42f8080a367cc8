/*
 * Translates the launcher's input calls into protocol commands for one page session, and passes
 * closing and repaints to the runtime's actions. Mouse calls keep no state between them. Typed
 * characters do: one outside the basic plane arrives as two events, and its first half waits here
 * for the second.
 */
#include "platform/browser/chromium/chromium_browser_host.h"

#include <cstdio>

#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/chromium/devtools_connection.h"
#include "platform/browser/chromium/input_events.h"

namespace platform {

// The strong client reference ends with this constructor, as client_ only observes it. The actions
// are later called without a check, so each must hold a function.
ChromiumBrowserHost::ChromiumBrowserHost(std::shared_ptr<DevToolsConnection> connection,
                                         std::string sessionId, CefRefPtr<CefClient> client,
                                         Actions actions)
    : connection_(std::move(connection)),
      sessionId_(std::move(sessionId)),
      client_(std::move(client)),
      actions_(std::move(actions)) {}

// Adds the session id to every command, which is how the shared connection knows the page it is
// meant for.
void ChromiumBrowserHost::Send(const char* method, Json::Value params) {
  connection_->Send(method, std::move(params), sessionId_);
}

// The force flag is ignored: both kinds of close take the same path.
void ChromiumBrowserHost::CloseBrowser(bool) { actions_.close(); }

void ChromiumBrowserHost::Invalidate(cef_paint_element_type_t type) {
  // The page has no pop-up element of its own here: its select lists draw inside the view.
  if (type == PET_VIEW) actions_.invalidate();
}

void ChromiumBrowserHost::SendFocusEvent(bool focus) {
  Json::Value params;
  params["enabled"] = focus;
  Send("Emulation.setFocusEmulationEnabled", params);
}

// For character events windows_key_code carries a UTF-16 unit, not a key code. Other key events go
// out with empty text and leave a waiting half untouched.
void ChromiumBrowserHost::SendKeyEvent(const CefKeyEvent& event) {
  std::string text;
  if (event.type == KEYEVENT_CHAR) {
    const auto unit = static_cast<char16_t>(event.windows_key_code);
    std::lock_guard<std::mutex> guard(lock_);
    // Nothing is sent for a first half alone. 0xD83D followed by 0xDE00 sends one command whose
    // text is U+1F600; a second first half in a row replaces the earlier one.
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate_ = unit;
      return;
    }
    CefString character;
    if (highSurrogate_ != 0 && unit >= 0xDC00 && unit <= 0xDFFF)
      character.push_back(highSurrogate_);
    // Cleared whether or not it was used, so an unmatched half cannot join a later character.
    // After 0xD83D and then "a", only "a" is sent.
    highSurrogate_ = 0;
    character.push_back(unit);
    // A second half that comes without its first turns into U+FFFD in this conversion.
    text = CefStringToUtf8(character);
  }
  // The lock covers only the character branch and is released before the command goes to the
  // connection.
  Send("Input.dispatchKeyEvent", InputEvents::Key(event, text));
}

void ChromiumBrowserHost::SendMouseClickEvent(const CefMouseEvent& event,
                                              cef_mouse_button_type_t type, bool mouse_up,
                                              int click_count) {
  Send("Input.dispatchMouseEvent", InputEvents::MouseClick(event, type, mouse_up, click_count));
}

void ChromiumBrowserHost::SendMouseMoveEvent(const CefMouseEvent& event, bool mouse_leave) {
  Send("Input.dispatchMouseEvent", InputEvents::MouseMove(event, mouse_leave));
}

void ChromiumBrowserHost::SendMouseWheelEvent(const CefMouseEvent& event, int delta_x,
                                              int delta_y) {
  Send("Input.dispatchMouseEvent", InputEvents::MouseWheel(event, delta_x, delta_y));
}

// The protocol has no capture of its own to lose: the button's release has gone already, and
// cancelling the page's drag state here would also take the focus a click just gave.
void ChromiumBrowserHost::SendCaptureLostEvent() {}

// No window is made and the client passed in is never called; the notice on stderr is the only
// effect.
void ChromiumBrowserHost::ShowDevTools(const CefWindowInfo&, CefRefPtr<CefClient>,
                                       const CefBrowserSettings&, const CefPoint&) {
  std::fprintf(stderr,
               "browser runtime: developer tools are not available with Chromium over its pipe\n");
}

}  // namespace platform
