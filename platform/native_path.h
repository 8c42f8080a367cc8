// The one conversion of a program path to the form the file system takes: inside the program
// paths may use "\" or "/" as separator.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-8 path with every "\" turned into "/".
std::string NativePath(std::string_view path);

}  // namespace platform
