/*
 * Reads both fixed sizes before the class change and writes them back after it, so they outlast
 * the new class.
 */
#include "forms/button_restyle.h"

#include <cstdint>

void RestyleButton(ui::Button& button, const std::wstring& className) {
  const int32_t width = button.GetFixedWidth();
  const int32_t height = button.GetFixedHeight();
  button.SetClass(className);
  button.SetFixedWidth(width, true, false);
  button.SetFixedHeight(height, false);
}
