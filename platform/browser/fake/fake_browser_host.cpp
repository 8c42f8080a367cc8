#include "platform/browser/fake/fake_browser_host.h"

#include <cstdio>

#include "platform/browser/fake/fake_event_log.h"

namespace platform {

namespace {

std::string Hex(uint32_t flags) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%03x", flags);
  return text;
}

std::string Point(const CefMouseEvent& event) {
  return std::to_string(event.x) + "," + std::to_string(event.y);
}

const char* ButtonName(cef_mouse_button_type_t type) {
  switch (type) {
    case MBT_LEFT:
      return "left";
    case MBT_MIDDLE:
      return "middle";
    case MBT_RIGHT:
      return "right";
  }
  return "?";
}

const char* KeyTypeName(cef_key_event_type_t type) {
  switch (type) {
    case KEYEVENT_RAWKEYDOWN:
      return "rawdown";
    case KEYEVENT_KEYDOWN:
      return "down";
    case KEYEVENT_KEYUP:
      return "up";
    case KEYEVENT_CHAR:
      return "char";
  }
  return "?";
}

}  // namespace

FakeBrowserHost::FakeBrowserHost(int browserId, CefRefPtr<CefClient> client, FakeEventLog& log,
                                 std::function<void()> close, std::function<void()> resize)
    : browserId_(browserId),
      client_(std::move(client)),
      log_(log),
      close_(std::move(close)),
      resize_(std::move(resize)) {}

void FakeBrowserHost::Log(const std::string& line) {
  log_.Add("b" + std::to_string(browserId_) + " " + line);
}

void FakeBrowserHost::CloseBrowser(bool force_close) {
  Log(force_close ? "close force" : "close");
  close_();
}

void FakeBrowserHost::WasHidden(bool hidden) { Log(hidden ? "hidden" : "shown"); }

void FakeBrowserHost::WasResized() {
  Log("resized");
  resize_();
}

void FakeBrowserHost::Invalidate(cef_paint_element_type_t type) {
  Log(type == PET_VIEW ? "invalidate view" : "invalidate popup");
}

void FakeBrowserHost::SendFocusEvent(bool focus) { Log(focus ? "focus" : "blur"); }

void FakeBrowserHost::SendKeyEvent(const CefKeyEvent& event) {
  Log(std::string("key ") + KeyTypeName(event.type) + " " + std::to_string(event.windows_key_code) +
      " native=" + std::to_string(event.native_key_code) + (event.is_system_key ? " sys" : "") +
      " " + Hex(event.modifiers));
}

void FakeBrowserHost::SendMouseClickEvent(const CefMouseEvent& event, cef_mouse_button_type_t type,
                                          bool mouse_up, int click_count) {
  Log("click " + Point(event) + " " + ButtonName(type) + (mouse_up ? " up" : " down") + " x" +
      std::to_string(click_count) + " " + Hex(event.modifiers));
}

void FakeBrowserHost::SendMouseMoveEvent(const CefMouseEvent& event, bool mouse_leave) {
  Log((mouse_leave ? "leave " : "move ") + Point(event) + " " + Hex(event.modifiers));
}

void FakeBrowserHost::SendMouseWheelEvent(const CefMouseEvent& event, int delta_x, int delta_y) {
  Log("wheel " + Point(event) + " " + std::to_string(delta_x) + "," + std::to_string(delta_y) +
      " " + Hex(event.modifiers));
}

void FakeBrowserHost::SendCaptureLostEvent() { Log("capture lost"); }

void FakeBrowserHost::ShowDevTools(const CefWindowInfo&, CefRefPtr<CefClient>,
                                   const CefBrowserSettings&, const CefPoint&) {
  Log("devtools show");
}

void FakeBrowserHost::CloseDevTools() { Log("devtools close"); }

CefRefPtr<CefClient> FakeBrowserHost::GetClient() {
  std::lock_guard<std::mutex> guard(lock_);
  return client_;
}

void FakeBrowserHost::ReleaseClient() {
  std::lock_guard<std::mutex> guard(lock_);
  client_.reset();
}

}  // namespace platform
