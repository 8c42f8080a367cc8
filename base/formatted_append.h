// The growing-buffer loop behind the narrow and wide printf-style formatters.
#pragma once

#include <locale.h>

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <memory>
#include <string>

namespace base {

// Formats with a counted formatter (vsnprintf or vswprintf) into a 1024-character stack
// buffer, then into heap buffers of twice the size up to 32 Mi characters, and appends the
// output to the target once it fits. Nothing is appended when it never fits or the arguments
// cannot be converted (EILSEQ, which no larger buffer cures). Narrow text is UTF-8 whatever
// locale the process runs in, so "%ls" in a narrow format and "%s" in a wide one convert
// between UTF-8 and wide text.
template <typename CharT, typename Formatter>
void AppendFormatted(const CharT* format, va_list args, std::basic_string<CharT>& target,
                     Formatter formatter) {
  constexpr size_t kStackSize = 1024;
  constexpr size_t kMaxSize = size_t{32} * 1024 * 1024;
  auto attempt = [&](CharT* buffer, size_t size) {
    va_list copy;
    va_copy(copy, args);
    errno = 0;
    int written = formatter(buffer, size, format, copy);
    va_end(copy);
    if (written >= 0 && static_cast<size_t>(written) < size) {
      target.append(buffer, static_cast<size_t>(written));
      return true;
    }
    return false;
  };
  if (format == nullptr) return;
  static const locale_t utf8_locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  locale_t previous = utf8_locale != locale_t{} ? uselocale(utf8_locale) : locale_t{};
  CharT stack_buffer[kStackSize];
  if (!attempt(stack_buffer, kStackSize)) {
    for (size_t size = kStackSize * 2; size <= kMaxSize && errno != EILSEQ; size *= 2) {
      auto heap_buffer = std::make_unique<CharT[]>(size);
      if (attempt(heap_buffer.get(), size)) break;
    }
  }
  if (previous != locale_t{}) uselocale(previous);
}

}  // namespace base
