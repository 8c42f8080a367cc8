// Decoding of base64 text (the screenshots of the DevTools protocol).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of standard base64 text with its padding; none for text that is not base64.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace platform
