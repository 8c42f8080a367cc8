// What the calling thread's dispatched input messages leave behind: the keys held down and
// the pointer position, as GetKeyState and GetCursorPos report them (GetCursorPos asks the
// display first, when it has a pointer of its own).
#pragma once

#include <bitset>

#include "platform/win_message.h"
#include "platform/win_types.h"

namespace platform {

class DispatchedInput {
 public:
  static DispatchedInput& Current();

  // Called for every message before its window procedure runs.
  void Note(const MSG& msg);
  bool IsKeyDown(int virtualKey) const;
  POINT CursorPos() const { return cursor_; }

 private:
  std::bitset<256> keysDown_;
  POINT cursor_{0, 0};  // screen coordinates
};

}  // namespace platform
