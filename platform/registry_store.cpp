#include "platform/registry_store.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#include "platform/user_config_folder.h"

namespace platform {
namespace {

// Serialises this process's read-modify-write cycles of the file.
std::mutex& StoreLock() {
  static std::mutex lock;
  return lock;
}

// Texts and bytes are written as hexadecimal digits ("-" for none), so no separator or line
// end inside a value can break the file.
std::string ToHex(const std::string& bytes) {
  if (bytes.empty()) return "-";
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

bool FromHex(const std::string& hex, std::string& out) {
  out.clear();
  if (hex == "-") return true;
  if (hex.size() % 2 != 0) return false;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (size_t j = i; j < i + 2; ++j) {
      const char c = hex[j];
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    out += static_cast<char>(value);
  }
  return true;
}

}  // namespace

std::string RegistryStore::Path() { return UserConfigFolder() + "/registry-view/values.txt"; }

RegistryStore::Entries RegistryStore::Load() {
  Entries entries;
  std::ifstream file(Path(), std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    uint32_t root = 0;
    uint32_t type = 0;
    std::string key, name, data;
    if (!(fields >> root >> type >> key >> name >> data)) continue;
    std::string keyText, nameText, bytes;
    if (!FromHex(key, keyText) || !FromHex(name, nameText) || !FromHex(data, bytes)) continue;
    entries[{root, keyText, nameText}] =
        Value{type, std::vector<uint8_t>(bytes.begin(), bytes.end())};
  }
  return entries;
}

bool RegistryStore::Save(const Entries& entries) {
  const std::filesystem::path path = Path();
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const std::string temporary = path.string() + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    for (const auto& [id, value] : entries) {
      file << std::get<0>(id) << ' ' << value.type << ' ' << ToHex(std::get<1>(id)) << ' '
           << ToHex(std::get<2>(id)) << ' '
           << ToHex(std::string(value.data.begin(), value.data.end())) << '\n';
    }
    if (!file.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool RegistryStore::Get(uint32_t root, const std::string& key, const std::string& name,
                        Value& out) {
  std::lock_guard<std::mutex> guard(StoreLock());
  const Entries entries = Load();
  const auto found = entries.find({root, key, name});
  if (found == entries.end()) return false;
  out = found->second;
  return true;
}

bool RegistryStore::Set(uint32_t root, const std::string& key, const std::string& name,
                        const Value& value) {
  std::lock_guard<std::mutex> guard(StoreLock());
  Entries entries = Load();
  entries[{root, key, name}] = value;
  return Save(entries);
}

bool RegistryStore::Remove(uint32_t root, const std::string& key, const std::string& name) {
  std::lock_guard<std::mutex> guard(StoreLock());
  Entries entries = Load();
  if (entries.erase({root, key, name}) == 0) return false;
  return Save(entries);
}

}  // namespace platform
