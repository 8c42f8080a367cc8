#include "update/version_map.h"

#include "base/file_util.h"
#include "base/json_helpers.h"
#include "base/relative_path.h"

namespace {

// No file of an installation comes near 1 TiB; a larger size is bad server input that would
// make the download split it into more chunk tasks than memory holds.
constexpr int64_t kMaxEntrySize = int64_t{1} << 40;

bool Refuse(const std::string& key, const char* why, VersionMap& map, std::string& errors) {
  map.clear();
  errors = "version map entry \"" + key + "\": " + why;
  return false;
}

}  // namespace

bool LoadVersionMapFile(const std::string& path, VersionMap& map, std::string& errors) {
  map.clear();
  std::string text;
  if (!ReadTextFileA(path, text)) {
    errors = "cannot read " + path;
    return false;
  }
  return ParseVersionMap(text, map, errors);
}

bool ParseVersionMap(const std::string& text, VersionMap& map, std::string& errors) {
  Json::Value root;
  if (!ParseJson(text, root, errors)) {
    map.clear();
    if (errors.empty()) errors = "version map is not JSON text";
    return false;
  }
  return ReadVersionMapEntries(root, map, errors);
}

bool ReadVersionMapEntries(const Json::Value& root, VersionMap& map, std::string& errors) {
  map.clear();
  if (!root.isObject()) {
    errors = "version map is not a JSON object";
    return false;
  }
  const Json::Value* source = &root;
  if (const Json::Value& list = root["list"]; !list.isNull()) {
    if (!list.isObject()) {
      errors = "version map \"list\" is not an object";
      return false;
    }
    source = &list;
  }
  for (auto it = source->begin(); it != source->end(); ++it) {
    const std::string key = it.name();
    const Json::Value& member = *it;
    // A null "list" of a flat root only says that the root holds the entries.
    if (source == &root && key == "list" && member.isNull()) continue;
    if (!IsSafeRelativePath(key)) return Refuse(key, "not a safe relative path", map, errors);
    if (!member.isObject()) return Refuse(key, "not an object", map, errors);

    VersionMapEntry entry;
    const Json::Value& md5 = member["md5"];
    if (!md5.isNull() && !md5.isString()) return Refuse(key, "md5 is not text", map, errors);
    entry.md5 = md5.isString() ? md5.asString() : std::string();
    // The version entry of a flat map carries the version text in place of a digest.
    if (key != kVersionEntryName && !IsMd5Text(entry.md5)) {
      return Refuse(key, "md5 is not 32 lowercase hexadecimal digits", map, errors);
    }
    const Json::Value& size = member["size"];
    if (!size.isNull()) {
      if (!size.isIntegral() || !size.isInt64() || size.asInt64() < 0 ||
          size.asInt64() > kMaxEntrySize) {
        return Refuse(key, "size is not a count of bytes", map, errors);
      }
      entry.size = size.asInt64();
    }
    map.emplace(key, std::move(entry));
  }
  return true;
}

bool IsJsonText(const char* data, int64_t length, std::string& errors) {
  if (data == nullptr || length <= 0) return false;
  Json::Value root;
  return ParseJson(std::string(data, static_cast<size_t>(length)), root, errors);
}

std::string GetMapVersion(const VersionMap& map) {
  const auto it = map.find(kVersionEntryName);
  return it == map.end() ? std::string() : it->second.md5;
}

void DiffVersionMaps(VersionMap& local, const VersionMap& remote, VersionMap& update,
                     std::vector<std::string>& localOnly) {
  update.clear();
  if (local.empty()) {
    update = remote;
  } else {
    for (const auto& [path, remoteEntry] : remote) {
      const auto it = local.find(path);
      if (it == local.end()) {
        update.emplace(path, remoteEntry);
        continue;
      }
      if (it->second.md5 != remoteEntry.md5) update.emplace(path, remoteEntry);
      local.erase(it);
    }
    for (const auto& [path, entry] : local) localOnly.push_back(path);
  }
  update.erase(kVersionEntryName);
}
