// A version map: every file of one installation by relative path ("/"-separated), with the MD5
// digest and size of its content. Read from JSON text of two shapes:
//   nested: {"version": "1_2_3", "list": {"<path>": {"md5": "...", "size": n}, ...}}
//   flat:   {"<path>": {"md5": "...", "size": n}, ..., "version": {"md5": "1_2_3", "size": 0}}
// A flat map keeps its "version" member as an entry whose md5 is the version text.
//
// Maps come from servers, so a text is accepted only whole: every key must be a safe relative
// path, every entry an object with a 32-digit lowercase MD5 text and a size from 0 up to
// 1 TiB. One bad entry refuses the whole map (the map is left empty and the error says which
// entry).
#pragma once

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct VersionMapEntry {
  std::string md5;
  int64_t size = 0;

  bool operator==(const VersionMapEntry&) const = default;
};

// Ordered by the byte-wise order of the path; every walk over a map follows it.
using VersionMap = std::map<std::string, VersionMapEntry>;

// The entry of a flat map that carries the version text in its md5.
inline constexpr const char* kVersionEntryName = "version";

// Empties `map`, reads the file and parses it. False when it cannot be read or parsed.
[[nodiscard]] bool LoadVersionMapFile(const std::string& path, VersionMap& map,
                                      std::string& errors);

// Parses a map text. False (map empty) for an empty text, a text that is not JSON, or a map
// refused by ReadVersionMapEntries; `errors` then tells why.
[[nodiscard]] bool ParseVersionMap(const std::string& text, VersionMap& map, std::string& errors);

// Empties `map` and reads the entries of a parsed root: its "list" member, or the root itself
// when "list" is absent or null. False (map empty) when the root or an entry is malformed.
[[nodiscard]] bool ReadVersionMapEntries(const Json::Value& root, VersionMap& map,
                                         std::string& errors);

// True when the bytes are non-empty JSON text that parses without an error.
[[nodiscard]] bool IsJsonText(const char* data, int64_t length, std::string& errors);

// The md5 of the "version" entry, or empty when there is none (always so for a nested map).
std::string GetMapVersion(const VersionMap& map);

// Compares a local map with a remote one. `update` receives every remote entry that is new or
// whose md5 differs (sizes are not compared), never the "version" entry; when the local map is
// empty it receives every remote entry. The local map is consumed: afterwards it holds only the
// paths absent remotely, which are also appended to `localOnly` in order.
void DiffVersionMaps(VersionMap& local, const VersionMap& remote, VersionMap& update,
                     std::vector<std::string>& localOnly);
