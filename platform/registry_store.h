// The per-user file that keeps registry values outside the Run key. Each call reads the file,
// and a change rewrites it whole through a temporary file, so a crash never leaves half a file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

class RegistryStore {
 public:
  struct Value {
    uint32_t type = 0;
    std::vector<uint8_t> data;
  };

  // `root` is the predefined key's number; `key` and `name` are compared as given, so callers
  // pass normalised texts.
  static bool Get(uint32_t root, const std::string& key, const std::string& name, Value& out);
  static bool Set(uint32_t root, const std::string& key, const std::string& name,
                  const Value& value);
  // True when the value existed and the file was written without it.
  static bool Remove(uint32_t root, const std::string& key, const std::string& name);

  static std::string Path();

 private:
  using Entries = std::map<std::tuple<uint32_t, std::string, std::string>, Value>;
  static Entries Load();
  static bool Save(const Entries& entries);
};

}  // namespace platform
