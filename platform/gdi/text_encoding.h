// UTF-8 <-> wide (UTF-32) conversion for the text handed to Pango; invalid input becomes
// U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace platform::gdi {

std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);

}  // namespace platform::gdi
