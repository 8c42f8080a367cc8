/*
 * Cuts the header value at the unit, the slash and the dash and reads each number separately, so a
 * bad range still leaves the file size usable.
 */
#include "update/content_range.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// A decimal number that fills `text` whole; -1 otherwise.
int64_t ReadNumber(std::string_view text) {
  int64_t number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < 0) return -1;
  return number;
}

}  // namespace

ContentRange ParseContentRange(const char* value) {
  ContentRange range;
  std::string_view text(value);
  constexpr std::string_view kUnit = "bytes ";
  if (text.substr(0, kUnit.size()) != kUnit) return range;
  text.remove_prefix(kUnit.size());
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return range;
  range.fileSize = ReadNumber(text.substr(slash + 1));
  const std::string_view span = text.substr(0, slash);
  const size_t dash = span.find('-');
  if (dash == std::string_view::npos) return range;
  const int64_t first = ReadNumber(span.substr(0, dash));
  const int64_t last = ReadNumber(span.substr(dash + 1));
  // An unreadable last is -1 and so below first: "bytes 5-x/9" sets only fileSize.
  if (first < 0 || last < first) return range;
  range.first = first;
  range.last = last;
  return range;
}
