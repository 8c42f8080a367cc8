/*
 * Checks how a launcher's argument list becomes a run mode, the optional language, platform and
 * text rendering values, and the arguments of the replace and make_version runs. A table drives
 * the first test: each row's arguments are put behind a program path, parsed, and compared with
 * the expected mode and values. The other tests cover what the table cannot express: arguments
 * that must stay uncut, and a list without even a program path. Parsing is a static call that
 * returns a new object, so the rows do not affect each other.
 */
#include "launcher/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mode = CommandLine::Mode;

struct ParseCase {
  const char* what;
  std::vector<std::wstring> args;  // after the program path
  Mode mode;
  const wchar_t* language;  // null: not given
  const wchar_t* platform;
  const wchar_t* textOption;
};

// Has to stay above the table. Objects in one file are initialized in order, and the table's last
// row stores the pointer from c_str().
const std::wstring kLong32 = L"abcdefghijklmnopqrstuvwxyz012345";  // 32 characters

// A known word counts only in its exact spelling and with the right number of arguments; otherwise
// the run is a plain launcher run with no values. An empty language code counts as not given, yet
// the option behind it is still taken.
const ParseCase kParseCases[] = {
    {"no arguments", {}, Mode::kLauncher, nullptr, nullptr, nullptr},
    {"replace with 5 arguments",
     {L"replace", L"a", L"b", L"c"},
     Mode::kReplace,
     nullptr,
     nullptr,
     nullptr},
    {"Replace in capitals",
     {L"Replace", L"a", L"b", L"c"},
     Mode::kLauncher,
     nullptr,
     nullptr,
     nullptr},
    {"replace with 4 arguments",
     {L"replace", L"a", L"b"},
     Mode::kLauncher,
     nullptr,
     nullptr,
     nullptr},
    {"make_version", {L"make_version", L"2.3.4"}, Mode::kMakeVersion, nullptr, nullptr, nullptr},
    {"make_version with 4 arguments",
     {L"make_version", L"2.3.4", L"x"},
     Mode::kLauncher,
     nullptr,
     nullptr,
     nullptr},
    {"make_version alone", {L"make_version"}, Mode::kLauncher, nullptr, nullptr, nullptr},
    {"set_language", {L"set_language", L"ja"}, Mode::kLauncher, L"ja", nullptr, nullptr},
    {"set_language empty", {L"set_language", L""}, Mode::kLauncher, nullptr, nullptr, nullptr},
    {"set_language with option",
     {L"set_language", L"en", L"taa"},
     Mode::kLauncher,
     L"en",
     nullptr,
     L"taa"},
    {"set_language empty code, option",
     {L"set_language", L"", L"taa"},
     Mode::kLauncher,
     nullptr,
     nullptr,
     L"taa"},
    {"set_language with 5 arguments",
     {L"set_language", L"en", L"taa", L"x"},
     Mode::kLauncher,
     nullptr,
     nullptr,
     nullptr},
    {"set_platform", {L"set_platform", L"store"}, Mode::kLauncher, nullptr, L"store", nullptr},
    {"set_platform with one more",
     {L"set_platform", L"store", L"x"},
     Mode::kLauncher,
     nullptr,
     nullptr,
     nullptr},
    {"Set_Language in capitals",
     {L"Set_Language", L"ja"},
     Mode::kLauncher,
     nullptr,
     nullptr,
     nullptr},
    {"long value is cut to 31",
     {L"set_language", kLong32},
     Mode::kLauncher,
     kLong32.c_str(),
     nullptr,
     nullptr},
};

// The expected text is cut here to kMaxValueLength, so a row can hold the full argument, as the
// one with kLong32 does.
void ExpectValue(const CommandLine::Value& value, const wchar_t* expected, const char* name) {
  SCOPED_TRACE(name);
  if (expected == nullptr) {
    EXPECT_FALSE(value.given);
    EXPECT_TRUE(value.text.empty());
    return;
  }
  EXPECT_TRUE(value.given);
  EXPECT_EQ(value.text, std::wstring(expected).substr(0, CommandLine::kMaxValueLength));
}

TEST(CommandLineTest, ModesAndValuesFollowTheArgumentTable) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.what);
    // The program path counts as an argument in the row names: "replace with 5 arguments" lists
    // four, and this one makes five.
    std::vector<std::wstring> args = {L"C:\\games\\launcher.exe"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CommandLine line = CommandLine::Parse(args);
    EXPECT_EQ(line.mode(), c.mode);
    ExpectValue(line.languageOverride(), c.language, "language");
    ExpectValue(line.platformValue(), c.platform, "platform");
    ExpectValue(line.textRenderingOption(), c.textOption, "text option");
  }
}

TEST(CommandLineTest, KeepsTheRunArgumentsWhole) {
  // Longer than the 32 characters that the table expects to be cut, so a limit applied to the
  // version text as well would show.
  const std::wstring longVersion(40, L'9');
  const CommandLine version = CommandLine::Parse({L"launcher.exe", L"make_version", longVersion});
  EXPECT_EQ(version.versionText(), longVersion);

  const CommandLine replace = CommandLine::Parse(
      {L"launcher_temp.exe", L"replace", L"update\\launcher.exe", L"launcher.exe", L""});
  EXPECT_EQ(replace.replaceSource(), L"update\\launcher.exe");
  EXPECT_EQ(replace.replaceTarget(), L"launcher.exe");
  EXPECT_EQ(replace.runAfterReplace(), L"");
}

TEST(CommandLineTest, EmptyArgumentListIsALauncherRun) {
  EXPECT_EQ(CommandLine::Parse({}).mode(), Mode::kLauncher);
}

}  // namespace
