// Numbers inside skin attribute texts.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win_types.h"

namespace ui {

// Reads `count` decimal numbers (leading blanks and a sign allowed), each followed by exactly
// one separator character; numbers missing at the end read 0, values are clamped to 32 bits.
void ReadAttributeNumbers(const std::wstring& value, LONG* numbers, size_t count);
// Four numbers as a rectangle: left, top, right, bottom.
RECT ReadAttributeRect(const std::wstring& value);
// One leading decimal number; anything after the digits is ignored, no digits give 0.
int ReadAttributeInt(const std::wstring& value);

}  // namespace ui
