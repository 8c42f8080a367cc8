#pragma once

#include <string>

// Joins a base URL and a path: an empty base gives the path, a base ending in "/" is followed
// by the path directly, any other base by "/" and the path. The path is not trimmed.
std::string JoinUrl(const std::string& base, const std::string& path);
