// The launcher's command line: which of its lives this process runs (a launcher run, the
// replacement run of the temporary launcher copy, or the make_version tool run) and the values
// given for a launcher run.
//
//   launcher.exe replace <source> <target> <run-after>   replacement run
//   launcher.exe make_version <version>                   writes the launcher version map
//   launcher.exe set_language <code> [<text option>]      launcher run with a language override
//   launcher.exe set_platform <platform>                  launcher run with a platform value
//
// Arguments are compared exactly and case-sensitively; any other line is a plain launcher run.
#pragma once

#include <string>
#include <vector>

class CommandLine {
 public:
  enum class Mode { kLauncher, kReplace, kMakeVersion };

  // A value given on the command line. At most kMaxValueLength characters are kept: a longer
  // value is cut.
  struct Value {
    bool given = false;
    std::wstring text;
  };
  static constexpr size_t kMaxValueLength = 31;

  // Reads the arguments as CommandLineToArgvW gives them, the program path first.
  static CommandLine Parse(const std::vector<std::wstring>& args);
  // Reads the process's own command line; a line that cannot be split gives a launcher run.
  static CommandLine FromProcess();

  // The command line of this process. The entry point sets it once, before any other thread
  // starts; afterwards it is only read (from any thread).
  static const CommandLine& Current();
  static void SetCurrent(const CommandLine& line);

  Mode mode() const { return mode_; }
  // make_version's version text, whole (empty when the argument was empty).
  const std::wstring& versionText() const { return versionText_; }
  // The replacement run's source file, target file and program to run afterwards.
  const std::wstring& replaceSource() const { return replaceSource_; }
  const std::wstring& replaceTarget() const { return replaceTarget_; }
  const std::wstring& runAfterReplace() const { return runAfterReplace_; }

  const Value& languageOverride() const { return languageOverride_; }
  const Value& platformValue() const { return platformValue_; }
  const Value& textRenderingOption() const { return textRenderingOption_; }

 private:
  // Sets the value when `text` is non-empty.
  static void Take(const std::wstring& text, Value& value);

  Mode mode_ = Mode::kLauncher;
  std::wstring versionText_;
  std::wstring replaceSource_;
  std::wstring replaceTarget_;
  std::wstring runAfterReplace_;
  Value languageOverride_;
  Value platformValue_;
  Value textRenderingOption_;
};
