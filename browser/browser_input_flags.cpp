/*
 * Turns Win32 message parameters and the thread's key state into CEF event flags. Mouse messages
 * carry Shift, Ctrl and the buttons in wParam, so only Alt and the lock keys are looked up for
 * them. Key messages carry none of these, so KeyModifiers asks GetKeyState and then adds the
 * keypad and side flags for the key itself.
 */
#include "browser/browser_input_flags.h"

#include "platform/browser/cef_types.h"
#include "platform/win_keys.h"
#include "platform/win_message.h"
#include "platform/win_window.h"

namespace comp {

namespace {

// The high bit of the SHORT marks a held key, which makes the value negative.
bool IsDown(int key) { return GetKeyState(key) < 0; }
bool IsToggled(int key) { return (GetKeyState(key) & 1) != 0; }

constexpr LPARAM kExtendedKey = 1 << 24;

// Both Enter keys send VK_RETURN, and the keypad's has the extended bit. Navigation keys are the
// reverse: the dedicated Home key is extended, while keypad 7 with Num Lock off sends VK_HOME
// without the bit.
bool IsKeyPadKey(WPARAM key, LPARAM lParam) {
  const bool extended = (lParam & kExtendedKey) != 0;
  switch (key) {
    case VK_RETURN:
      return extended;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
      return !extended;
    case VK_CLEAR:
    case VK_MULTIPLY:
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_DECIMAL:
    case VK_DIVIDE:
    case VK_NUMLOCK:
      return true;
    default:
      return key >= VK_NUMPAD0 && key <= VK_NUMPAD9;
  }
}

// Which of the pair of a modifier key is meant.
uint32_t SideOf(int left, int right) {
  // Left wins when both are held; with neither down, no side flag is set.
  if (IsDown(left)) return EVENTFLAG_IS_LEFT;
  if (IsDown(right)) return EVENTFLAG_IS_RIGHT;
  return 0;
}

}  // namespace

uint32_t MouseModifiers(WPARAM wParam) {
  uint32_t flags = 0;
  if (IsToggled(VK_CAPITAL)) flags |= EVENTFLAG_CAPS_LOCK_ON;
  if (wParam & MK_SHIFT) flags |= EVENTFLAG_SHIFT_DOWN;
  if (wParam & MK_CONTROL) flags |= EVENTFLAG_CONTROL_DOWN;
  if (IsDown(VK_MENU)) flags |= EVENTFLAG_ALT_DOWN;
  if (wParam & MK_LBUTTON) flags |= EVENTFLAG_LEFT_MOUSE_BUTTON;
  if (wParam & MK_MBUTTON) flags |= EVENTFLAG_MIDDLE_MOUSE_BUTTON;
  if (wParam & MK_RBUTTON) flags |= EVENTFLAG_RIGHT_MOUSE_BUTTON;
  if (IsToggled(VK_NUMLOCK)) flags |= EVENTFLAG_NUM_LOCK_ON;
  return flags;
}

uint32_t KeyModifiers(WPARAM wParam, LPARAM lParam) {
  uint32_t flags = 0;
  if (IsDown(VK_SHIFT)) flags |= EVENTFLAG_SHIFT_DOWN;
  if (IsDown(VK_CONTROL)) flags |= EVENTFLAG_CONTROL_DOWN;
  if (IsDown(VK_MENU)) flags |= EVENTFLAG_ALT_DOWN;
  if (IsToggled(VK_NUMLOCK)) flags |= EVENTFLAG_NUM_LOCK_ON;
  if (IsToggled(VK_CAPITAL)) flags |= EVENTFLAG_CAPS_LOCK_ON;
  if (IsKeyPadKey(wParam, lParam)) flags |= EVENTFLAG_IS_KEY_PAD;
  switch (wParam) {
    case VK_SHIFT:
      flags |= SideOf(VK_LSHIFT, VK_RSHIFT);
      break;
    case VK_CONTROL:
      flags |= SideOf(VK_LCONTROL, VK_RCONTROL);
      break;
    case VK_MENU:
      flags |= SideOf(VK_LMENU, VK_RMENU);
      break;
    case VK_LWIN:
      flags |= EVENTFLAG_IS_LEFT;
      break;
    case VK_RWIN:
      flags |= EVENTFLAG_IS_RIGHT;
      break;
    default:
      break;
  }
  return flags;
}

}  // namespace comp
