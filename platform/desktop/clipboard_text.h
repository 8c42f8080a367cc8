// Reading and writing the clipboard's text in one step each, as edit fields do: the clipboard
// is opened, used and closed again.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace platform {

// CF_UNICODETEXT, else CF_TEXT converted from the ANSI code page; false when the clipboard
// cannot be opened or holds no text.
bool ReadClipboardText(HWND owner, std::wstring* text);
// Replaces the clipboard's contents by the text (CF_UNICODETEXT).
bool WriteClipboardText(HWND owner, const std::wstring& text);

}  // namespace platform
