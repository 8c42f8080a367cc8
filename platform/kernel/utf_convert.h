// UTF-8 <-> UTF-32 conversion with U+FFFD for invalid input, shared by the string
// conversions, the command line and file-name handling.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `invalid` (optional) is set to true when some input had to be replaced. Wide text holds
// UTF-32; a UTF-16 surrogate pair that arrives split over two units is joined.
std::wstring Utf8ToWide(std::string_view text, bool* invalid = nullptr);
std::string WideToUtf8(std::wstring_view text, bool* invalid = nullptr);

}  // namespace platform
