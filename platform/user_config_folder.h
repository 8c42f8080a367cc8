#pragma once

#include <string>

namespace platform {

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string UserConfigFolder();

}  // namespace platform
