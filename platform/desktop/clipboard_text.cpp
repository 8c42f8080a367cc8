/*
 * Wraps whole clipboard exchanges, so callers get plain strings and never handle blocks. Both
 * functions close the clipboard on every path after a successful open; otherwise it would stay
 * held by this thread. Text is copied out before the close, because closing frees the block that
 * was served.
 */
#include "platform/desktop/clipboard_text.h"

#include <cstring>

#include "platform/com/global_memory.h"
#include "platform/kernel/utf_convert.h"
#include "platform/win_desktop.h"

namespace platform {

namespace {

// Copies a locked clipboard block of the format into text.
bool TakeBlockText(UINT format, std::wstring* text) {
  // The block stays the clipboard's property: it is unlocked after copying but not freed.
  const HANDLE block = GetClipboardData(format);
  if (block == nullptr) return false;
  const void* bytes = GlobalLock(block);
  if (bytes == nullptr) return false;
  // Bounds the search for the terminator, so a block without one is read just to its end.
  const size_t size = GlobalSize(block);
  if (format == CF_UNICODETEXT) {
    const auto* wide = static_cast<const wchar_t*>(bytes);
    *text = std::wstring(wide, wcsnlen(wide, size / sizeof(wchar_t)));
  } else {
    const auto* narrow = static_cast<const char*>(bytes);
    *text = Utf8ToWide(std::string_view(narrow, strnlen(narrow, size)));
  }
  GlobalUnlock(block);
  return true;
}

}  // namespace

bool ReadClipboardText(HWND owner, std::wstring* text) {
  if (text == nullptr || !OpenClipboard(owner)) return false;
  // The narrow format is tried only when the wide one gives nothing; if both fail, the caller's
  // string is left unchanged.
  const bool read = TakeBlockText(CF_UNICODETEXT, text) || TakeBlockText(CF_TEXT, text);
  CloseClipboard();
  return read;
}

bool WriteClipboardText(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return false;
  bool written = false;
  if (EmptyClipboard()) {
    // Includes the terminator: "abc" needs 4 characters, 16 bytes where wchar_t has 4.
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (void* target = block != nullptr ? GlobalLock(block) : nullptr) {
      std::memcpy(target, text.c_str(), bytes);
      GlobalUnlock(block);
      written = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    }
    // Once SetClipboardData succeeds the clipboard owns the block, so it is freed here only after
    // a failure.
    if (!written && block != nullptr) GlobalFree(block);
  }
  CloseClipboard();
  return written;
}

}  // namespace platform
