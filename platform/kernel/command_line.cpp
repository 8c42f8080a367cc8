/*
 * Joins and splits command lines by the Windows quoting rules. QuoteArgument writes the escapes
 * that the argument loop of SplitCommandLine undoes; the program name is split by simpler rules
 * without escapes, so quoting with escapes does not round-trip there.
 */
#include "platform/kernel/command_line.h"

namespace platform {

namespace {
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
}  // namespace

std::wstring QuoteArgument(const std::wstring& argument) {
  // An empty argument goes on to be quoted, as it would otherwise vanish between blanks.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal unless a quote follows: then each must be doubled.
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out.push_back(c);
  }
  out.append(backslashes * 2, L'\\');
  out.push_back(L'"');
  return out;
}

std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine) {
  std::vector<std::wstring> args;
  size_t pos = 0;
  const size_t end = commandLine.size();
  // The program name: no escapes, quotes only group.
  std::wstring program;
  if (pos < end && commandLine[pos] == L'"') {
    const size_t close = commandLine.find(L'"', pos + 1);
    program = commandLine.substr(pos + 1, close == std::wstring::npos ? close : close - pos - 1);
    pos = close == std::wstring::npos ? end : close + 1;
  } else {
    while (pos < end && !IsBlank(commandLine[pos])) program.push_back(commandLine[pos++]);
  }
  // Added even when empty, so the result has at least one element.
  args.push_back(program);

  while (true) {
    while (pos < end && IsBlank(commandLine[pos])) ++pos;
    if (pos >= end) break;
    std::wstring arg;
    // Quotes may open and close within an argument: a" b"c is the single argument a bc.
    bool quoted = false;
    while (pos < end && (quoted || !IsBlank(commandLine[pos]))) {
      size_t backslashes = 0;
      while (pos < end && commandLine[pos] == L'\\') ++backslashes, ++pos;
      if (pos < end && commandLine[pos] == L'"') {
        // Each pair gives one backslash, and an odd one left over makes the quote literal: three
        // backslashes and a quote give one backslash and a quote.
        arg.append(backslashes / 2, L'\\');
        if (backslashes % 2 == 1) {
          arg.push_back(L'"');
        } else if (quoted && pos + 1 < end && commandLine[pos + 1] == L'"') {
          arg.push_back(L'"');  // "" inside quotes is a literal quote
          ++pos;
        } else {
          quoted = !quoted;
        }
        ++pos;
      } else {
        arg.append(backslashes, L'\\');
        // The check is repeated because the backslash run may have ended at a blank that closes
        // the argument.
        if (pos < end && (quoted || !IsBlank(commandLine[pos]))) arg.push_back(commandLine[pos++]);
      }
    }
    args.push_back(arg);
  }
  return args;
}

}  // namespace platform
