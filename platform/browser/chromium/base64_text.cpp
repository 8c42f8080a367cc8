/*
 * Turns groups of four base64 characters into three bytes each, gathering six bits per character
 * in an accumulator. Padding is counted first and kept out of the loop, and the shorter last group
 * is finished afterwards. A bad character anywhere discards the whole result.
 */
#include "platform/browser/chromium/base64_text.h"

namespace platform {

namespace {

int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  // Unpadded text is refused here, while empty text passes and gives an empty vector.
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0;
  for (size_t i = 0; i < text.size() - padding; ++i) {
    const int sextet = SextetOf(text[i]);
    if (sextet < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<uint32_t>(sextet);
    if (++count == 4) {
      bytes.push_back(static_cast<uint8_t>(bits >> 16));
      bytes.push_back(static_cast<uint8_t>(bits >> 8));
      bytes.push_back(static_cast<uint8_t>(bits));
      bits = 0;
      count = 0;
    }
  }
  // "TWE=" leaves 18 bits, the lowest two of them spare, and gives 77 and 97; "TQ==" leaves 12
  // bits, four spare, and gives 77.
  if (count == 3) {
    bytes.push_back(static_cast<uint8_t>(bits >> 10));
    bytes.push_back(static_cast<uint8_t>(bits >> 2));
  } else if (count == 2) {
    bytes.push_back(static_cast<uint8_t>(bits >> 4));
  } else if (count == 1) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace platform
