/*
 * Stores a command line as a desktop entry and reads it back. Write splits the command into
 * arguments, quotes each one for the Exec key and puts the file in place through a temporary; Read
 * finds the Exec line, undoes the two layers of escaping in reverse order and joins the arguments
 * in double quotes. The name becomes part of a path, so Write, Read and Remove check it before
 * they touch the disk.
 */
#include "platform/autostart_entry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/kernel/utf_convert.h"
#include "platform/user_config_folder.h"

namespace platform {
namespace {

std::string ToUtf8(const std::wstring& text) { return WideToUtf8(text); }

std::wstring FromUtf8(const std::string& text) { return Utf8ToWide(text); }

// A command line's arguments: blanks separate them, double quotes group a stretch.
std::vector<std::string> SplitCommand(const std::string& command) {
  std::vector<std::string> args;
  std::string current;
  bool quoted = false;
  bool inArgument = false;
  for (char c : command) {
    if (c == '"') {
      quoted = !quoted;
      // A quote by itself starts an argument, so "" yields an empty argument instead of vanishing.
      // Backslashes have no special meaning here and stay in the text.
      inArgument = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inArgument) args.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) args.push_back(current);
  return args;
}

// One argument of a desktop entry's Exec key: quoted, with the characters that quoting
// reserves escaped, "%" doubled (field codes), then escaped again as a desktop string.
std::string ExecArgument(const std::string& arg) {
  std::string quoted = "\"";
  for (char c : arg) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  // The second pass doubles the backslashes of the first: a$b becomes "a\$b" and then "a\\$b".
  // Reading must therefore run UnescapeString before SplitExec.
  std::string escaped;
  for (char c : quoted) {
    if (c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// Undoes the desktop string escapes of a key's value.
std::string UnescapeString(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    out += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return out;
}

// The arguments of an unescaped Exec value.
std::vector<std::string> SplitExec(const std::string& exec) {
  std::vector<std::string> args;
  std::string current;
  bool quoted = false;
  bool inArgument = false;
  for (size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    // Backslash escapes count only inside quotes; outside them the backslash is an ordinary
    // character.
    if (quoted && c == '\\' && i + 1 < exec.size()) {
      current += exec[++i];
    } else if (c == '"') {
      quoted = !quoted;
      inArgument = true;
    } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
      current += '%';
      ++i;
      inArgument = true;
    } else if (c == ' ' && !quoted) {
      if (inArgument) args.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) args.push_back(current);
  return args;
}

}  // namespace

AutostartEntry::AutostartEntry(std::wstring name) : name_(std::move(name)) {}

std::string AutostartEntry::Folder() { return UserConfigFolder() + "/autostart"; }

std::string AutostartEntry::Path() const { return Folder() + "/" + ToUtf8(name_) + ".desktop"; }

bool AutostartEntry::ValidName() const {
  if (name_.empty() || name_ == L"." || name_ == L"..") return false;
  // A separator would lead out of the folder and a line break would split the Name line. The NUL
  // is appended separately, giving five refused characters with the four counted in the literal.
  return name_.find_first_of(std::wstring(L"/\\\n\r", 4) + L'\0') == std::wstring::npos;
}

bool AutostartEntry::Write(const std::wstring& command) const {
  if (!ValidName()) return false;
  const std::vector<std::string> args = SplitCommand(ToUtf8(command));
  if (args.empty()) return false;
  std::string exec;
  for (const std::string& arg : args) exec += (exec.empty() ? "" : " ") + ExecArgument(arg);
  // ExecArgument leaves line breaks as they are, and one inside a quoted argument would end the
  // Exec line early.
  for (char c : exec) {
    if (c == '\n' || c == '\r') return false;
  }
  std::error_code error;
  // The error is not looked at: without the folder the temporary cannot be opened, and the flush
  // check below returns false.
  std::filesystem::create_directories(Folder(), error);
  const std::string path = Path();
  // The temporary lies in the same folder, so the rename replaces the entry in one step and a
  // reader sees the old file or the new one. The inner scope closes the stream before that.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << "[Desktop Entry]\nType=Application\nName=" << ToUtf8(name_) << "\nExec=" << exec
         << "\nX-GNOME-Autostart-enabled=true\n";
    if (!file.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool AutostartEntry::Read(std::wstring& command) const {
  if (!ValidName()) return false;
  std::ifstream file(Path(), std::ios::binary);
  if (!file) return false;
  std::string line;
  bool inMainGroup = false;
  while (std::getline(file, line)) {
    if (!line.empty() && line[0] == '[') {
      // Other groups may have an Exec key of their own, so only lines after this exact header
      // count.
      inMainGroup = line == "[Desktop Entry]";
    } else if (inMainGroup && line.rfind("Exec=", 0) == 0) {
      std::string joined;
      for (const std::string& arg : SplitExec(UnescapeString(line.substr(5)))) {
        joined += (joined.empty() ? "\"" : " \"") + arg + "\"";
      }
      command = FromUtf8(joined);
      return true;
    }
  }
  return false;
}

bool AutostartEntry::Remove() const {
  if (!ValidName()) return false;
  std::error_code error;
  std::filesystem::remove(Path(), error);
  // Removing a file that does not exist sets no error, so it counts as success.
  return !error;
}

}  // namespace platform
