/*
 * Compares ids by pointer value, not as strings, so an id matches only if it is the very IDC_*
 * value in the table; IDC_ARROW has no row and falls through to the default.
 */
#include "platform/backend/gtk/gtk_cursor_names.h"

#include "platform/win_window.h"

namespace platform {

const char* CursorNameFor(LPCWSTR cursorId) {
  struct Row {
    LPCWSTR id;
    const char* name;
  };
  static const Row kRows[] = {
      {IDC_IBEAM, "text"},           {IDC_WAIT, "wait"},
      {IDC_CROSS, "crosshair"},      {IDC_SIZENWSE, "nwse-resize"},
      {IDC_SIZENESW, "nesw-resize"}, {IDC_SIZEWE, "ew-resize"},
      {IDC_SIZENS, "ns-resize"},     {IDC_SIZEALL, "move"},
      {IDC_HAND, "pointer"},
  };
  for (const auto& row : kRows) {
    if (row.id == cursorId) return row.name;
  }
  return "default";
}

}  // namespace platform
