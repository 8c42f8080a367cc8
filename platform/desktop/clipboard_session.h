// The clipboard as Windows programs open, read and fill it: one opener at a time, data as
// global blocks. The text itself lives with the display back end.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/win_types.h"

namespace platform {

class ClipboardSession {
 public:
  static ClipboardSession& GetInstance();

  bool Open(HWND owner);
  bool Close();
  bool Empty();
  bool HasText() const;
  HANDLE Get(UINT format);
  HANDLE Set(UINT format, HANDLE data);

 private:
  bool OpenedHere() const;  // lock held
  // Frees the blocks this session handed out or took over (lock held).
  void ReleaseBlocks();

  mutable std::mutex mutex_;  // guards every member below
  DWORD openedBy_ = 0;        // the thread that has the clipboard open, 0 when closed
  HANDLE served_ = nullptr;   // the block GetClipboardData returned last
  HANDLE taken_ = nullptr;    // the block SetClipboardData took over last
};

}  // namespace platform
