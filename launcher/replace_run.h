// The replacement run of the temporary launcher copy (`launcher_temp.exe replace <source>
// <target> <run>`): it waits for the launcher to end, puts the files of a self-update in
// place, may start the launcher again and deletes its own file.
#pragma once

#include <chrono>
#include <string>

class CommandLine;

// The named object that a running launcher holds for its whole run.
inline constexpr const wchar_t* kLauncherInstanceName = L"_TAV_LAUNCHER_";
// Held by the replacement run that is putting files in place, so two of them never apply the
// lists at the same time.
inline constexpr const wchar_t* kReplaceRunLockName = L"_TAV_LAUNCHER_REPLACE_";

class ReplaceRun {
 public:
  // How long the run waits for the launcher to end, and then for another replacement run to
  // finish, before it goes on without what it waited for.
  static constexpr std::chrono::seconds kWaitLimit{30};

  // Paths relative to the launcher folder (the current folder), as the command line gives
  // them.
  ReplaceRun(std::wstring source, std::wstring target, std::wstring run);

  // Waits until no launcher runs, then, as the only replacement run at work: copies the source
  // over the target when both are given, applies update\cef_update.txt and
  // update\font_update.txt and starts the run value when it is given. Failures do not stop
  // the run: what could not be copied stays in the update folder. When the waits run out, the
  // lists are left for the next run if another replacement run still holds them, and nothing
  // is started if the old launcher still runs. Returns why the source was not copied over the
  // target (a missing source, a failed copy); empty when it was, or when no copy was asked.
  std::string Apply(std::chrono::milliseconds waitLimit = kWaitLimit) const;

 private:
  std::string CopySourceOverTarget() const;

  std::wstring source_;
  std::wstring target_;
  std::wstring run_;
};

// Ends the process with exit code 0 after deleting the executable's own file, but only when
// that file is named launcher_temp.exe: a replacement run started from any other file leaves
// it alone.
[[noreturn]] void SelfDeleteAndExit();

// The whole replacement run of the command line's values; a failed copy is told on standard
// error. Does not return.
[[noreturn]] void RunReplaceMode(const CommandLine& line);
