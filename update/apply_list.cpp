#include "update/apply_list.h"

#include <json/value.h>

#include "base/file_sync.h"
#include "base/file_util.h"
#include "base/json_helpers.h"
#include "base/relative_path.h"

bool ReadApplyList(const std::string& path, ApplyList& out) {
  std::string text;
  std::string errors;
  Json::Value root;
  if (!ReadTextFileA(path, text) || !ParseJson(text, root, errors) || !root.isObject()) {
    return false;
  }
  const Json::Value& version = root["version"];
  if (!version.isString()) return false;
  out.version = version.asString();
  out.fileList.clear();
  const Json::Value& files = root["fileList"];
  if (!files.isArray()) return false;
  std::vector<std::string> paths;
  for (const Json::Value& file : files) {
    if (!file.isString() || !IsSafeRelativePath(file.asString())) return false;
    paths.push_back(file.asString());
  }
  out.fileList = std::move(paths);
  return true;
}

bool WriteApplyList(const std::string& path, const ApplyList& list) {
  if (list.version.empty() || list.fileList.empty()) return false;
  Json::Value root(Json::objectValue);
  root["version"] = list.version;
  Json::Value& files = root["fileList"] = Json::Value(Json::arrayValue);
  for (const std::string& file : list.fileList) files.append(file);
  return WriteJsonRecordSynced(path, root);
}

bool RemoveApplyList(const std::string& path) {
  const bool removed = RemoveJsonRecord(path);
  if (removed) SyncFolderOf(path);
  return removed;
}
