/*
 * Answers registry lookups with facts read from the running Linux system. Get first handles the
 * two kernel version numbers, which are DWORD values, and then looks for a text fact in a table
 * that maps a key and name to a function. Those functions read their source again at each lookup,
 * so nothing but the table itself is kept between calls. A source that is absent or has no such
 * field gives an empty text or -1, which Get turns into false.
 */
#include "platform/system_facts.h"

#include <sys/utsname.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <utility>

#include "platform/kernel/utf_convert.h"
#include "platform/registry.h"

namespace platform {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The value after `prefix` and the separator on the first line of `path` that starts with
// `prefix`; empty when there is none.
std::string FieldOf(const char* path, const std::string& prefix, char separator) {
  // A file that cannot be opened fails the first getline, so the result is empty.
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    const size_t at = line.find(separator, prefix.size());
    // Only blanks may stand between prefix and separator. The prefix "model" would thus accept
    // "model : 85" but pass over "model name : X", where "name" lies between.
    if (at == std::string::npos || Trimmed(line.substr(prefix.size(), at - prefix.size())) != "") {
      continue;
    }
    return Trimmed(line.substr(at + 1));
  }
  return std::string();
}

std::string FirstLine(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return Trimmed(line);
}

std::string Unquoted(const std::string& text) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front()) {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

// The n-th number of the kernel's release ("6.1.0-18-amd64": 6, 1, 0); -1 when it has none.
long KernelNumber(int n) {
  utsname names{};
  if (uname(&names) != 0) return -1;
  const char* at = names.release;
  // Each round steps past one dot: for n = 2, "6.1.0-18-amd64" is read from "0-18-amd64", where
  // strtol stops at the hyphen and gives 0.
  for (int i = 0; i < n; ++i) {
    at = std::strchr(at, '.');
    if (at == nullptr) return -1;
    ++at;
  }
  char* end = nullptr;
  const long number = std::strtol(at, &end, 10);
  // strtol leaves end at the start when it finds no digits, which tells a missing number from a
  // real 0.
  return end == at ? -1 : number;
}

RegistryStore::Value TextValue(const std::string& text) {
  const std::wstring wide = Utf8ToWide(text);
  RegistryStore::Value value{REG_SZ, {}};
  // The size is in bytes and includes the terminating NUL, which c_str() supplies for the copy
  // below. With Linux's four-byte wchar_t, "abc" takes 16 bytes.
  value.data.resize((wide.size() + 1) * sizeof(wchar_t));
  std::memcpy(value.data.data(), wide.c_str(), value.data.size());
  return value;
}

RegistryStore::Value NumberValue(uint32_t number) {
  RegistryStore::Value value{REG_DWORD, std::vector<uint8_t>(sizeof(number))};
  std::memcpy(value.data.data(), &number, sizeof(number));
  return value;
}

// A fact as a text; empty when the system does not tell it.
using TextFact = std::function<std::string()>;

std::string KernelNumberText(int n) {
  const long number = KernelNumber(n);
  return number < 0 ? std::string() : std::to_string(number);
}

const std::map<std::pair<std::string, std::string>, TextFact>& TextFacts() {
  // Built once, on the first call. Keys and names are in lower case and are compared exactly, so
  // the caller has to pass them in that form.
  static const std::map<std::pair<std::string, std::string>, TextFact> facts = {
      {{"software\\microsoft\\cryptography", "machineguid"},
       [] { return FirstLine("/etc/machine-id"); }},
      {{"hardware\\description\\system\\centralprocessor\\0", "processornamestring"},
       [] { return FieldOf("/proc/cpuinfo", "model name", ':'); }},
      {{"software\\microsoft\\windows nt\\currentversion", "productname"},
       [] { return Unquoted(FieldOf("/etc/os-release", "PRETTY_NAME", '=')); }},
      {{"software\\microsoft\\windows nt\\currentversion", "currentbuild"},
       [] { return KernelNumberText(2); }},
  };
  return facts;
}

}  // namespace

bool SystemFacts::Get(const std::string& key, const std::string& name, RegistryStore::Value& out) {
  if (key == "software\\microsoft\\windows nt\\currentversion" &&
      (name == "currentmajorversionnumber" || name == "currentminorversionnumber")) {
    const long number = KernelNumber(name == "currentmajorversionnumber" ? 0 : 1);
    if (number < 0) return false;
    out = NumberValue(static_cast<uint32_t>(number));
    return true;
  }
  const auto fact = TextFacts().find({key, name});
  if (fact == TextFacts().end()) return false;
  const std::string text = fact->second();
  // An empty text counts as an absent value, and out stays untouched.
  if (text.empty()) return false;
  out = TextValue(text);
  return true;
}

}  // namespace platform
