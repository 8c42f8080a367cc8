/*
 * Presents the display back end's single clipboard text through the Windows open, use, close
 * sequence. One shared session records which thread has the clipboard open; Empty, Get and Set
 * work on that thread only, between Open and Close. The text crosses as global blocks, converted
 * to and from the back end's wide string, and the session frees the blocks it served or took over.
 * HasText asks the back end directly and needs no opening.
 */
#include "platform/desktop/clipboard_session.h"

#include <cstring>

#include "platform/backend/display_backend.h"
#include "platform/com/global_memory.h"
#include "platform/kernel/utf_convert.h"
#include "platform/win_desktop.h"
#include "platform/win_error.h"
#include "platform/win_process.h"

namespace platform {

namespace {

// A text of the block, up to its terminator or its end.
template <typename Char>
std::basic_string<Char> ReadBlock(HANDLE data) {
  const auto* bytes = static_cast<const Char*>(GlobalLock(data));
  if (!bytes) return {};
  // Counted in whole characters, so the scan stays inside a block without a terminator: 10 bytes
  // of 4-byte characters give a capacity of 2.
  const size_t capacity = GlobalSize(data) / sizeof(Char);
  size_t length = 0;
  while (length < capacity && bytes[length] != 0) ++length;
  std::basic_string<Char> text(bytes, length);
  GlobalUnlock(data);
  return text;
}

// Makes a block with the text and its terminator. When the allocation fails, GlobalLock refuses
// the null handle, nothing is copied and null is returned.
template <typename Char>
HANDLE MakeBlock(const std::basic_string<Char>& text) {
  const HANDLE block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(Char));
  if (auto* bytes = static_cast<Char*>(GlobalLock(block))) {
    std::memcpy(bytes, text.c_str(), (text.size() + 1) * sizeof(Char));
    GlobalUnlock(block);
  }
  return block;
}

}  // namespace

ClipboardSession& ClipboardSession::GetInstance() {
  static ClipboardSession session;
  return session;
}

bool ClipboardSession::OpenedHere() const { return openedBy_ == GetCurrentThreadId(); }

void ClipboardSession::ReleaseBlocks() {
  if (served_) GlobalFree(served_);
  if (taken_) GlobalFree(taken_);
  served_ = taken_ = nullptr;
}

bool ClipboardSession::Open(HWND) {
  std::lock_guard lock(mutex_);
  // The thread that has it open may open it again. Openings are not counted, so a single Close
  // ends them all.
  if (openedBy_ != 0 && !OpenedHere()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  openedBy_ = GetCurrentThreadId();
  return true;
}

bool ClipboardSession::Close() {
  std::lock_guard lock(mutex_);
  if (!OpenedHere()) return false;
  openedBy_ = 0;
  // Blocks returned by Get end here, so a caller has to copy the text out before closing.
  ReleaseBlocks();
  return true;
}

bool ClipboardSession::Empty() {
  std::lock_guard lock(mutex_);
  if (!OpenedHere()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  ReleaseBlocks();
  // Emptying stores an empty text, which HasText and Get treat as no data at all.
  return ActiveDisplayBackend().SetClipboardText(L"");
}

bool ClipboardSession::HasText() const {
  // An emptied clipboard holds an empty text: no format is available then.
  std::wstring text;
  return ActiveDisplayBackend().ClipboardText(&text) && !text.empty();
}

HANDLE ClipboardSession::Get(UINT format) {
  std::lock_guard lock(mutex_);
  std::wstring text;
  if (!OpenedHere() || (format != CF_UNICODETEXT && format != CF_TEXT) ||
      !ActiveDisplayBackend().ClipboardText(&text) || text.empty()) {
    return nullptr;
  }
  // One served block is kept at a time: another Get, even for the other format, frees the block
  // the previous one returned.
  if (served_) GlobalFree(served_);
  // CF_TEXT is served as UTF-8, and Set reads it back the same way.
  served_ = format == CF_UNICODETEXT ? MakeBlock(text) : MakeBlock(WideToUtf8(text));
  return served_;
}

HANDLE ClipboardSession::Set(UINT format, HANDLE data) {
  std::lock_guard lock(mutex_);
  if (!OpenedHere() || !data || (format != CF_UNICODETEXT && format != CF_TEXT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::wstring text =
      format == CF_UNICODETEXT ? ReadBlock<wchar_t>(data) : Utf8ToWide(ReadBlock<char>(data));
  // On failure the block has not been taken over, so the caller still owns it and must free it.
  if (!ActiveDisplayBackend().SetClipboardText(text)) return nullptr;
  // The clipboard owns the block now; it lives until the clipboard changes or closes.
  if (taken_ && taken_ != data) GlobalFree(taken_);
  // Setting the same block twice must not free it, hence the comparison above before the old one
  // is dropped.
  taken_ = data;
  return data;
}

}  // namespace platform

BOOL OpenClipboard(HWND owner) { return platform::ClipboardSession::GetInstance().Open(owner); }
BOOL CloseClipboard() { return platform::ClipboardSession::GetInstance().Close(); }
BOOL EmptyClipboard() { return platform::ClipboardSession::GetInstance().Empty(); }
BOOL IsClipboardFormatAvailable(UINT format) {
  return (format == CF_UNICODETEXT || format == CF_TEXT) &&
         platform::ClipboardSession::GetInstance().HasText();
}
HANDLE GetClipboardData(UINT format) {
  return platform::ClipboardSession::GetInstance().Get(format);
}
HANDLE SetClipboardData(UINT format, HANDLE data) {
  return platform::ClipboardSession::GetInstance().Set(format, data);
}
