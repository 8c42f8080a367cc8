#include "update/version_map_document.h"

#include "base/file_util.h"
#include "base/json_helpers.h"

bool VersionMapDocument::Load(const std::string& path) {
  std::string text;
  std::string errors;
  VersionMap entries;
  root_ = Json::Value();
  if (!ReadTextFileA(path, text) || !ParseJson(text, root_, errors) ||
      !ReadVersionMapEntries(root_, entries, errors)) {
    root_ = Json::Value();
    return false;
  }
  return true;
}

bool VersionMapDocument::Save(const std::string& path) const { return WriteJsonFile(path, root_); }

void VersionMapDocument::SetEntry(const std::string& path, const VersionMapEntry& entry) {
  Json::Value& member = Entries()[path];
  member["md5"] = entry.md5;
  member["size"] = static_cast<Json::Int64>(entry.size);
}

void VersionMapDocument::RemoveEntry(const std::string& path) { Entries().removeMember(path); }

Json::Value& VersionMapDocument::Entries() {
  if (root_.isMember("list") && root_["list"].isObject()) return root_["list"];
  return root_;
}
