// The rules of the settings' speed boxes, in KB/s as the user types them (100..10240).
#pragma once

#include <string>

inline constexpr int kMinSpeedLimit = 100;
inline constexpr int kMaxSpeedLimit = 10240;

// The box's text while typing: empty stays empty; otherwise the decimal text of its value capped
// at the maximum (leading zeros go, any run of digits above the maximum shows the maximum).
std::string CapSpeedText(const std::string& text);
// The value a box commits when it loses the focus or gets Enter: the minimum for an empty text,
// else its value clamped to the bounds.
int CommitSpeedValue(const std::string& text);
