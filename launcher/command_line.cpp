/*
 * Turns a process's argument list into a CommandLine value and keeps one such value for the whole
 * process. FromProcess splits the raw line and hands it to Parse; SetCurrent stores a result for
 * Current to return.
 */
#include "launcher/command_line.h"

#include "platform/windows.h"

namespace {

CommandLine& CurrentLine() {
  static CommandLine line;
  return line;
}

}  // namespace

// The argument count must match too: set_platform with two values fits no branch and leaves a
// plain launcher run with nothing given.
CommandLine CommandLine::Parse(const std::vector<std::wstring>& args) {
  CommandLine line;
  const size_t count = args.size();
  if (count == 5 && args[1] == L"replace") {
    line.mode_ = Mode::kReplace;
    line.replaceSource_ = args[2];
    line.replaceTarget_ = args[3];
    line.runAfterReplace_ = args[4];
  } else if (count == 3 && args[1] == L"make_version") {
    line.mode_ = Mode::kMakeVersion;
    line.versionText_ = args[2];
  } else if (count == 3 && args[1] == L"set_language") {
    Take(args[2], line.languageOverride_);
  } else if (count == 3 && args[1] == L"set_platform") {
    Take(args[2], line.platformValue_);
  } else if (count == 4 && args[1] == L"set_language") {
    Take(args[2], line.languageOverride_);
    Take(args[3], line.textRenderingOption_);
  }
  return line;
}

CommandLine CommandLine::FromProcess() {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv == nullptr) return CommandLine();
  std::vector<std::wstring> args(argv, argv + count);
  // The strings are copied by now; argv is one block that the caller has to free with LocalFree.
  LocalFree(reinterpret_cast<HLOCAL>(argv));
  return Parse(args);
}

const CommandLine& CommandLine::Current() { return CurrentLine(); }

void CommandLine::SetCurrent(const CommandLine& line) { CurrentLine() = line; }

void CommandLine::Take(const std::wstring& text, Value& value) {
  if (text.empty()) return;
  value.given = true;
  // A 40-character value keeps its first 31.
  value.text = text.substr(0, kMaxValueLength);
}
