#include "update/resume_file.h"

#include <json/json.h>

#include <filesystem>

#include "base/file_util.h"
#include "base/fs_path.h"
#include "base/json_helpers.h"

namespace {

bool ReadJsonFile(const std::string& path, Json::Value& out) {
  std::string text, error;
  return ReadTextFileA(path, text) && ParseJson(text, out, error);
}

bool NamesMd5(const Json::Value& root, const std::string& md5) {
  std::string named;
  return ReadJsonMember(root, "md5", named) && named == md5;
}

// A member that is missing reads 0; one of another type makes the record unusable.
bool ReadInteger(const Json::Value& record, const char* name, int64_t& out) {
  out = 0;
  return !record.isMember(name) || ReadJsonMember(record, name, out);
}

void RemoveQuietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(FsPath(path), ignored);
}

}  // namespace

std::string ResumeFilePath(const std::string& localPath) { return localPath + ".cfg"; }

void RemoveResumeFile(const std::string& localPath) { RemoveJsonRecord(ResumeFilePath(localPath)); }

void WriteResumeFile(const std::string& localPath, const std::string& md5,
                     const std::vector<ChunkRange>& records) {
  Json::Value root(Json::objectValue);
  root["md5"] = md5;
  Json::Value list(Json::arrayValue);
  for (const ChunkRange& record : records) {
    Json::Value item(Json::objectValue);
    item["index"] = record.index;
    item["begin"] = static_cast<Json::Int64>(record.begin);
    item["end"] = static_cast<Json::Int64>(record.end);
    list.append(item);
  }
  root["infoList"] = list;
  const std::filesystem::path folder = FsPath(localPath).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  WriteJsonRecord(ResumeFilePath(localPath), root);
}

bool ReadResumeFile(const std::string& localPath, const std::string& md5, int64_t fileSize,
                    std::vector<ChunkRange>& out) {
  out.clear();
  Json::Value root;
  if (!ReadJsonFile(ResumeFilePath(localPath), root)) return false;
  bool usable = NamesMd5(root, md5) && root["infoList"].isArray();
  if (usable) {
    for (const Json::Value& item : root["infoList"]) {
      ChunkRange record;
      int64_t index = 0;
      if (!item.isObject() || !ReadInteger(item, "index", index) ||
          !ReadInteger(item, "begin", record.begin) || !ReadInteger(item, "end", record.end) ||
          index < 0 || index > INT32_MAX) {
        usable = false;
        break;
      }
      record.index = static_cast<int>(index);
      // begin - 1 cannot overflow once begin is known not to be negative; end + 1 could.
      if (record.begin < 0 || record.end >= fileSize || record.begin - 1 > record.end) {
        usable = false;
        break;
      }
      if (record.end < record.begin) continue;  // complete chunk
      out.push_back(record);
    }
  }
  if (!usable || out.empty()) {
    out.clear();
    if (!usable) RemoveQuietly(localPath);
    RemoveResumeFile(localPath);
    return false;
  }
  return true;
}

bool HasResumeInfo(const std::string& localPath, const std::string& md5) {
  Json::Value root;
  return ReadJsonFile(ResumeFilePath(localPath), root) && NamesMd5(root, md5);
}
