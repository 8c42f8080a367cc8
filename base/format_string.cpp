#include "base/format_string.h"

#include <cstdio>

#include "base/formatted_append.h"

namespace base {

std::string FormatString(const char* format, ...) {
  std::string result;
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args, result);
  va_end(args);
  return result;
}

void AppendFormatV(const char* format, va_list args, std::string& target) {
  AppendFormatted(format, args, target, [](char* buffer, size_t size, const char* fmt, va_list a) {
    return std::vsnprintf(buffer, size, fmt, a);
  });
}

}  // namespace base
