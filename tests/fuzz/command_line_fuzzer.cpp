// Splits arbitrary text as a command line and reads the launcher's modes from the pieces; then
// quotes the pieces again and checks that the split gives back every argument after the
// program's.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/command_line.h"
#include "platform/kernel/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::wstring line(size / sizeof(wchar_t), L'\0');
  std::memcpy(line.data(), data, line.size() * sizeof(wchar_t));
  for (wchar_t& c : line) c &= 0x1FFFFF;
  const std::vector<std::wstring> args = platform::SplitCommandLine(line);
  if (args.empty()) std::abort();
  const CommandLine parsed = CommandLine::Parse(args);
  if (parsed.mode() == CommandLine::Mode::kReplace && args.size() != 5) std::abort();
  if (parsed.languageOverride().text.size() > CommandLine::kMaxValueLength) std::abort();

  std::wstring rebuilt = L"program";
  for (size_t i = 1; i < args.size(); ++i) rebuilt += L" " + platform::QuoteArgument(args[i]);
  std::vector<std::wstring> expected = args;
  expected[0] = L"program";
  if (platform::SplitCommandLine(rebuilt) != expected) std::abort();
  return 0;
}
