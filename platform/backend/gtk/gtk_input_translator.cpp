/*
 * Translates GDK input and window events into Win32 messages. Mouse events are first placed by a
 * synchronous WM_NCHITTEST, which decides between client and non-client messages; the input
 * messages themselves are posted. Button, Motion and Forget share the record of pressed buttons
 * and pointer window, and Key works with GtkInputMethod so that a key's message comes before the
 * text it produces. The last left press is kept under a mutex for HeldPress.
 */
#include "platform/backend/gtk/gtk_input_translator.h"

#include <cmath>

#include "platform/backend/gtk/gtk_input_method.h"
#include "platform/backend/gtk/gtk_key_map.h"
#include "platform/win_imm.h"
#include "platform/win_keys.h"
#include "platform/win_message.h"
#include "platform/win_window.h"

namespace platform {

namespace {

WPARAM MouseKeyFlags(guint state) {
  WPARAM flags = 0;
  if (state & GDK_BUTTON1_MASK) flags |= MK_LBUTTON;
  if (state & GDK_BUTTON2_MASK) flags |= MK_MBUTTON;
  if (state & GDK_BUTTON3_MASK) flags |= MK_RBUTTON;
  if (state & GDK_SHIFT_MASK) flags |= MK_SHIFT;
  if (state & GDK_CONTROL_MASK) flags |= MK_CONTROL;
  return flags;
}

WPARAM ButtonFlag(guint button) {
  switch (button) {
    case 1:
      return MK_LBUTTON;
    case 2:
      return MK_MBUTTON;
    case 3:
      return MK_RBUTTON;
    default:
      return 0;
  }
}

// WM_xBUTTONDOWN for a press, +1 (UP) for a release, +2 (DBLCLK) for a double press.
UINT ButtonMessage(guint button, GdkEventType type) {
  // Relies on the Win32 numbering, where down, up and double click of a button follow each other:
  // left is 0x201, 0x202 and 0x203.
  const UINT base = button == 1 ? WM_LBUTTONDOWN : button == 2 ? WM_MBUTTONDOWN : WM_RBUTTONDOWN;
  return base + (type == GDK_BUTTON_RELEASE ? 1 : type == GDK_2BUTTON_PRESS ? 2 : 0);
}

LPARAM Point(double x, double y) {
  // Floor rather than a plain cast, which would round towards zero: -0.5 becomes -1, outside the
  // window, instead of 0, inside it.
  return MAKELPARAM(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

}  // namespace

int GtkInputTranslator::HitTest(HWND hwnd, int rootX, int rootY) const {
  return static_cast<int>(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(rootX, rootY)));
}

void GtkInputTranslator::Button(HWND hwnd, const GdkEventButton& event) {
  // A triple click's third press has already arrived as an ordinary press, so the extra event is
  // dropped.
  if (event.button < 1 || event.button > 3 || event.type == GDK_3BUTTON_PRESS) return;
  const bool press = event.type != GDK_BUTTON_RELEASE;
  const int rootX = static_cast<int>(std::floor(event.x_root));
  const int rootY = static_cast<int>(std::floor(event.y_root));
  if (event.button == 1) {
    std::lock_guard lock(pressMutex_);
    pressWindow_ = press ? hwnd : nullptr;
    press_ = Press{static_cast<int>(event.button), rootX, rootY, event.time};
  }
  // One bit per button: the left button is 2 and the right button 8, so each release is matched
  // with its own press.
  const unsigned bit = 1u << event.button;
  // A release goes where its press went, whatever the pointer is over now.
  const int hit = press ? HitTest(hwnd, rootX, rootY) : (clientButtons_ & bit) ? HTCLIENT : -1;
  if (hit == HTCLIENT) {
    WPARAM flags = MouseKeyFlags(event.state);
    // GDK's state describes the moment before the event, so the button's own flag is added on a
    // press and removed on a release.
    flags = press ? (flags | ButtonFlag(event.button)) : (flags & ~ButtonFlag(event.button));
    clientButtons_ = press ? (clientButtons_ | bit) : (clientButtons_ & ~bit);
    PostMessageW(hwnd, ButtonMessage(event.button, event.type), flags, Point(event.x, event.y));
    return;
  }
  if (event.button != 1 || hit == HTNOWHERE || hit == HTTRANSPARENT || hit == HTERROR) return;
  const UINT message = !press                            ? WM_NCLBUTTONUP
                       : event.type == GDK_2BUTTON_PRESS ? WM_NCLBUTTONDBLCLK
                                                         : WM_NCLBUTTONDOWN;
  PostMessageW(hwnd, message, static_cast<WPARAM>(hit), MAKELPARAM(rootX, rootY));
}

void GtkInputTranslator::Motion(HWND hwnd, const GdkEventMotion& event) {
  pointerWindow_ = hwnd;
  const LPARAM client = Point(event.x, event.y);
  // With a button held the pointer belongs to the pressed window, as with mouse capture.
  if (clientButtons_ != 0) {
    PostMessageW(hwnd, WM_MOUSEMOVE, MouseKeyFlags(event.state), client);
    return;
  }
  const int rootX = static_cast<int>(std::floor(event.x_root));
  const int rootY = static_cast<int>(std::floor(event.y_root));
  const int hit = HitTest(hwnd, rootX, rootY);
  // Sent, not posted, so the window has chosen its cursor before the move message is queued.
  SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(hit, WM_MOUSEMOVE));
  if (hit == HTCLIENT) {
    PostMessageW(hwnd, WM_MOUSEMOVE, MouseKeyFlags(event.state), client);
  } else if (hit != HTNOWHERE && hit != HTTRANSPARENT && hit != HTERROR) {
    PostMessageW(hwnd, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), MAKELPARAM(rootX, rootY));
  }
}

void GtkInputTranslator::Scroll(HWND hwnd, const GdkEventScroll& event) {
  int delta = 0;
  if (event.direction == GDK_SCROLL_UP) delta = WHEEL_DELTA;
  if (event.direction == GDK_SCROLL_DOWN) delta = -WHEEL_DELTA;
  if (event.direction == GDK_SCROLL_SMOOTH) {
    // GDK counts downwards as positive and the wheel message upwards, hence the sign: with a
    // WHEEL_DELTA of 120, a delta_y of 0.25 gives -30. Sideways scrolling leaves 0 and posts
    // nothing.
    delta = static_cast<int>(std::lround(-event.delta_y * WHEEL_DELTA));
  }
  if (delta == 0) return;
  // The wheel message carries screen coordinates.
  PostMessageW(hwnd, WM_MOUSEWHEEL,
               MAKEWPARAM(MouseKeyFlags(event.state), static_cast<WORD>(delta)),
               Point(event.x_root, event.y_root));
}

void GtkInputTranslator::Key(HWND hwnd, GdkEventKey& event, GtkInputMethod& inputMethod) {
  // The virtual key names the key, not the character, so the keyval is looked up again without
  // modifiers: on a US layout Shift+1 arrives as "!" but is looked up as "1". The event's own
  // keyval is the second try.
  guint unshifted = event.keyval;
  gdk_keymap_translate_keyboard_state(
      gdk_keymap_get_for_display(gdk_window_get_display(event.window)), event.hardware_keycode,
      static_cast<GdkModifierType>(0), event.group, &unshifted, nullptr, nullptr, nullptr);
  unsigned vk = VirtualKeyFor(unshifted);
  if (vk == 0) vk = VirtualKeyFor(event.keyval);
  const bool alt = (event.state & GDK_MOD1_MASK) != 0;
  // Bits 16-23: the scan code (X keycodes are evdev codes + 8); 29: Alt held.
  LPARAM info =
      1 | (static_cast<LPARAM>((event.hardware_keycode - 8) & 0xFF) << 16) | (alt ? (1 << 29) : 0);
  // Read before Filter, because the key may itself end the composition and would then look like an
  // ordinary one.
  const bool wasComposing = inputMethod.composing();
  const bool taken = inputMethod.Filter(event);
  if (event.type == GDK_KEY_RELEASE) {
    keysDown_.erase(event.hardware_keycode);
    // Bits 30 and 31 say that the key was down before and is now being released.
    info |= (1 << 30) | (static_cast<LPARAM>(1) << 31);
    if (vk) PostMessageW(hwnd, alt || vk == VK_MENU ? WM_SYSKEYUP : WM_KEYUP, vk, info);
    inputMethod.Flush();
    return;
  }
  if (!keysDown_.insert(event.hardware_keycode).second) info |= 1 << 30;  // auto-repeat
  // Only keys that belong to a composition are masked; a key taken just to commit plain text keeps
  // its real virtual key.
  if (taken && (wasComposing || inputMethod.composing())) vk = VK_PROCESSKEY;
  if (vk) PostMessageW(hwnd, alt || vk == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, info);
  inputMethod.Flush();
  if (taken) return;  // its text, if any, came as the commit
  const unsigned character = CharacterFor(event.keyval, static_cast<GdkModifierType>(event.state));
  if (character) PostMessageW(hwnd, alt ? WM_SYSCHAR : WM_CHAR, character, info);
}

void GtkInputTranslator::FocusIn(HWND hwnd) {
  // A window already in the foreground is left alone, so a repeated focus report changes nothing.
  if (GetForegroundWindow() != hwnd) SetForegroundWindow(hwnd);
}

void GtkInputTranslator::Configure(HWND hwnd, const RECT& screenRect) {
  SetWindowPos(hwnd, nullptr, screenRect.left, screenRect.top, screenRect.right - screenRect.left,
               screenRect.bottom - screenRect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void GtkInputTranslator::CloseRequested(HWND hwnd) { PostMessageW(hwnd, WM_CLOSE, 0, 0); }

void GtkInputTranslator::MinimisedByDesktop(HWND hwnd, bool minimised) {
  // The echo of the window layer's own request changes nothing.
  if ((IsIconic(hwnd) != FALSE) == minimised) return;
  PostMessageW(hwnd, WM_SYSCOMMAND, minimised ? SC_MINIMIZE : SC_RESTORE, 0);
}

// Drops the handle from both records, so a closed window is no longer reported as pressed or under
// the pointer.
void GtkInputTranslator::Forget(HWND hwnd) {
  if (pointerWindow_ == hwnd) pointerWindow_ = nullptr;
  std::lock_guard lock(pressMutex_);
  if (pressWindow_ == hwnd) pressWindow_ = nullptr;
}

// Succeeds only while the left button is down on this very window; otherwise *press is not
// written.
bool GtkInputTranslator::HeldPress(HWND hwnd, Press* press) const {
  std::lock_guard lock(pressMutex_);
  if (!hwnd || pressWindow_ != hwnd) return false;
  *press = press_;
  return true;
}

}  // namespace platform
