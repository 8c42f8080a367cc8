// Windows command-line quoting and splitting, so that GetCommandLineW and
// CommandLineToArgvW round-trip the process's arguments.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Quotes one argument so that SplitCommandLine yields it unchanged.
std::wstring QuoteArgument(const std::wstring& argument);
// Splits with Windows' rules: the program name ends at the first blank (or closing quote);
// later arguments honour quotes and backslash runs before quotes.
std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine);

}  // namespace platform
