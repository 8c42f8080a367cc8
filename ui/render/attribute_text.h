// Plain texts inside skin attribute values.
#pragma once

#include <string>

namespace ui {

// A skin boolean: true only for the exact text "true".
bool IsTrueAttribute(const std::wstring& value);
// The value without its leading characters of codes 1 to 32 (blanks and control characters).
std::wstring SkipLeadingBlanks(const std::wstring& value);

}  // namespace ui
