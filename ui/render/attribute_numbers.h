// Numbers inside skin attribute texts.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win_types.h"

namespace ui {

// Skin numbers come from files users may replace. Each is held to this far either side of 0,
// far past any screen, so that the layouts' sums of sizes, margins and offsets and their DPI
// scaling stay well inside 32 bits.
constexpr LONG kAttributeNumberLimit = 1 << 20;

// Reads `count` decimal numbers (leading blanks and a sign allowed), each followed by exactly
// one separator character; numbers missing at the end read 0, values are clamped to
// +-kAttributeNumberLimit.
void ReadAttributeNumbers(const std::wstring& value, LONG* numbers, size_t count);
// Four numbers as a rectangle: left, top, right, bottom.
RECT ReadAttributeRect(const std::wstring& value);
// One leading decimal number, clamped as above; anything after the digits is ignored, no digits
// give 0.
int ReadAttributeInt(const std::wstring& value);

}  // namespace ui
