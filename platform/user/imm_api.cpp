// The input method manager over the compositions the back end reports. An input context
// names the window it was taken for; its strings are those of that window's top-level window.
#include <algorithm>
#include <cstring>

#include "platform/backend/display_backend.h"
#include "platform/user/input_composition.h"
#include "platform/win_imm.h"
#include "platform/win_window.h"

namespace {

HWND WindowOf(HIMC context) {
  const HWND hwnd = reinterpret_cast<HWND>(context);
  return context && IsWindow(hwnd) ? hwnd : nullptr;
}

LONG CopyString(const std::wstring& text, LPVOID buffer, DWORD bufferBytes) {
  const size_t bytes = text.size() * sizeof(wchar_t);
  if (!buffer || bufferBytes == 0) return static_cast<LONG>(bytes);
  // Whole characters only, as many as fit.
  const size_t copied = std::min<size_t>(bytes, bufferBytes / sizeof(wchar_t) * sizeof(wchar_t));
  std::memcpy(buffer, text.data(), copied);
  return static_cast<LONG>(copied);
}

}  // namespace

HIMC ImmGetContext(HWND hwnd) { return IsWindow(hwnd) ? reinterpret_cast<HIMC>(hwnd) : nullptr; }

BOOL ImmReleaseContext(HWND hwnd, HIMC context) {
  return IsWindow(hwnd) && WindowOf(context) == hwnd;
}

LONG ImmGetCompositionStringW(HIMC context, DWORD index, LPVOID buffer, DWORD bufferBytes) {
  const HWND hwnd = WindowOf(context);
  if (!hwnd) return IMM_ERROR_GENERAL;
  const auto strings = platform::InputComposition::GetInstance().Read(GetAncestor(hwnd, GA_ROOT));
  switch (index) {
    case GCS_COMPSTR:
      return CopyString(strings.composition, buffer, bufferBytes);
    case GCS_RESULTSTR:
      return CopyString(strings.result, buffer, bufferBytes);
    case GCS_CURSORPOS:
      return strings.cursor;
    default:
      return IMM_ERROR_GENERAL;
  }
}

BOOL ImmSetCompositionWindow(HIMC context, const COMPOSITIONFORM* form) {
  const HWND hwnd = WindowOf(context);
  if (!hwnd || !form) return FALSE;
  if (form->dwStyle == CFS_DEFAULT) return TRUE;
  POINT point =
      (form->dwStyle & CFS_RECT) ? POINT{form->rcArea.left, form->rcArea.top} : form->ptCurrentPos;
  const HWND root = GetAncestor(hwnd, GA_ROOT);
  MapWindowPoints(hwnd, root, &point, 1);
  platform::ActiveDisplayBackend().PlaceComposition(root, point);
  return TRUE;
}
