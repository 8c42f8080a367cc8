// Finds the installed on-screen keyboard program: the first of a fixed list of known program
// names that is an executable file in a folder of the program search path.
#pragma once

#include <string>

namespace ui {

// `searchPath` is a PATH value (folders separated by ':'). Relative and empty folders are
// skipped, so the current folder is never searched. Empty when no keyboard is installed.
std::string FindKeyboardProgram(const std::string& searchPath);

}  // namespace ui
