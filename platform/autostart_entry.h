// The autostart entries of the user's session: desktop entries in
// $XDG_CONFIG_HOME/autostart (else ~/.config/autostart), one per name, each running a command.
#pragma once

#include <string>

namespace platform {

class AutostartEntry {
 public:
  // The entry's file name is `name` + ".desktop"; names that are not plain file names are
  // refused by every call.
  explicit AutostartEntry(std::wstring name);

  static std::string Folder();

  // `command` is a command line: arguments separated by blanks, double quotes grouping.
  // False when the name is refused or the file cannot be written.
  bool Write(const std::wstring& command) const;
  // The entry's command with every argument in double quotes; false when there is no entry.
  bool Read(std::wstring& command) const;
  // True when the entry is gone afterwards (also when there was none).
  bool Remove() const;

  std::string Path() const;

 private:
  bool ValidName() const;

  std::wstring name_;
};

}  // namespace platform
