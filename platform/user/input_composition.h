// The input method's compositions, one per top-level window. The back end reports what its
// input method does and this turns it into the messages of a composition, posted to the
// window; the Imm functions read the strings back while the window handles them. Any thread.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/win_types.h"

namespace platform {

class InputComposition {
 public:
  static InputComposition& GetInstance();

  // --- Reports of the back end's input method about a top-level window.
  // A composition opens (WM_IME_STARTCOMPOSITION), unless one is open already.
  void Start(HWND hwnd);
  // The composition string changed; cursor counts characters. Opens one when none is open.
  void Change(HWND hwnd, const std::wstring& text, int cursor);
  // Text is final: inside a composition its result (WM_IME_COMPOSITION with GCS_RESULTSTR,
  // then WM_CHAR per character); outside one plain typed text (only the WM_CHAR messages).
  void Commit(HWND hwnd, const std::wstring& text);
  // The composition closes (WM_IME_ENDCOMPOSITION), when one is open.
  void End(HWND hwnd);
  bool Composing(HWND hwnd) const;
  // The window is gone.
  void Forget(HWND hwnd);

  struct Strings {
    std::wstring composition;
    int cursor = 0;
    std::wstring result;  // the last committed result
  };
  // The strings of the top-level window; empty ones when it never composed.
  Strings Read(HWND hwnd) const;

 private:
  struct State {
    bool open = false;
    Strings strings;
  };

  mutable std::mutex mutex_;  // guards states_
  std::map<HWND, State> states_;
};

}  // namespace platform
