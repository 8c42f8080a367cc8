#pragma once

#include <string>

// The path of the directory request, relative to a directory-server base URL:
// "get/urls?key=<key>&udid=<device id>[&is_qa=true]". The key is the GateKey override, else
// "WIN10CN_" and the local game version. Whitespace is removed from the values, which are then
// percent-encoded, so neither can add or alter parameters.
std::string BuildDirectoryRequestPath();
