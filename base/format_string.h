// printf-style formatting of narrow text of any length.
#pragma once

#include <cstdarg>
#include <string>

namespace base {

// Wide string arguments take "%ls". Never pass text from outside the program as the format.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends the formatted text to the target; output that cannot be produced leaves the target
// unchanged.
void AppendFormatV(const char* format, va_list args, std::string& target);

}  // namespace base
