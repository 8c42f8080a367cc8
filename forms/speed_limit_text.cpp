#include "forms/speed_limit_text.h"

#include <algorithm>
#include <cctype>

namespace {

// The value of the leading digits, saturated just above the maximum, so no run of digits can
// overflow.
int SaturatedValue(const std::string& text) {
  int value = 0;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) break;
    value = std::min(value * 10 + (c - '0'), kMaxSpeedLimit + 1);
  }
  return value;
}

}  // namespace

std::string CapSpeedText(const std::string& text) {
  if (text.empty()) return text;
  return std::to_string(std::min(SaturatedValue(text), kMaxSpeedLimit));
}

int CommitSpeedValue(const std::string& text) {
  if (text.empty()) return kMinSpeedLimit;
  return std::clamp(SaturatedValue(text), kMinSpeedLimit, kMaxSpeedLimit);
}
