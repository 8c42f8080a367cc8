#include "platform/user/input_composition.h"

#include "platform/win_imm.h"
#include "platform/win_message.h"
#include "platform/win_window.h"

namespace platform {

namespace {

// WM_IME_COMPOSITION's wParam: the last character of what changed.
WPARAM LastUnit(const std::wstring& text) {
  return text.empty() ? 0 : static_cast<WPARAM>(text.back());
}

}  // namespace

InputComposition& InputComposition::GetInstance() {
  // Never destroyed: back-end threads may report while the process exits.
  static auto* instance = new InputComposition();
  return *instance;
}

void InputComposition::Start(HWND hwnd) {
  {
    std::lock_guard lock(mutex_);
    State& state = states_[hwnd];
    if (state.open) return;
    state.open = true;
    state.strings.composition.clear();
    state.strings.cursor = 0;
  }
  PostMessageW(hwnd, WM_IME_STARTCOMPOSITION, 0, 0);
}

void InputComposition::Change(HWND hwnd, const std::wstring& text, int cursor) {
  Start(hwnd);
  {
    std::lock_guard lock(mutex_);
    Strings& strings = states_[hwnd].strings;
    strings.composition = text;
    strings.cursor = cursor;
  }
  PostMessageW(hwnd, WM_IME_COMPOSITION, LastUnit(text), GCS_COMPSTR | GCS_CURSORPOS);
}

void InputComposition::Commit(HWND hwnd, const std::wstring& text) {
  if (text.empty()) return;
  bool open = false;
  {
    std::lock_guard lock(mutex_);
    State& state = states_[hwnd];
    open = state.open;
    if (open) {
      state.strings.result = text;
      state.strings.composition.clear();
      state.strings.cursor = 0;
    }
  }
  if (open) PostMessageW(hwnd, WM_IME_COMPOSITION, LastUnit(text), GCS_RESULTSTR);
  // Posted with the result, not made later from the result string: a second commit before
  // the window reads the first must not replace its text.
  for (const wchar_t character : text) {
    PostMessageW(hwnd, WM_CHAR, static_cast<WPARAM>(character), 1);
  }
}

void InputComposition::End(HWND hwnd) {
  {
    std::lock_guard lock(mutex_);
    const auto it = states_.find(hwnd);
    if (it == states_.end() || !it->second.open) return;
    it->second.open = false;
    it->second.strings.composition.clear();
    it->second.strings.cursor = 0;
  }
  PostMessageW(hwnd, WM_IME_ENDCOMPOSITION, 0, 0);
}

bool InputComposition::Composing(HWND hwnd) const {
  std::lock_guard lock(mutex_);
  const auto it = states_.find(hwnd);
  return it != states_.end() && it->second.open;
}

void InputComposition::Forget(HWND hwnd) {
  std::lock_guard lock(mutex_);
  states_.erase(hwnd);
}

InputComposition::Strings InputComposition::Read(HWND hwnd) const {
  std::lock_guard lock(mutex_);
  const auto it = states_.find(hwnd);
  return it == states_.end() ? Strings{} : it->second.strings;
}

}  // namespace platform
