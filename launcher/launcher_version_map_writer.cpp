/*
 * Builds a JSON version map from a fixed list of files and a recursive listing of one folder. Each
 * path serves twice: as it stands it opens the file for hashing, and MapKey turns it into the
 * entry's key. The paths are built on JoinToBase, whose prefix MapKey cuts off by length alone, so
 * the two must change together.
 */
#include "launcher/launcher_version_map_writer.h"

#include <json/value.h>

#include <cstdint>
#include <vector>

#include "base/file_digest.h"
#include "base/folder_util.h"
#include "base/json_helpers.h"
#include "base/launcher_dirs.h"
#include "base/string_util.h"

namespace {

constexpr const char* kBaseFolder = ".";
constexpr const char* kTopLevelFiles[] = {
    "launcher.exe", "resources.zip", "SourceHanSansCNRegular.ttf", "SourceHanSansCNBold.ttf",
    "LomaN.ttf",    "LomaB.ttf",
};

std::string JoinToBase(const std::string& name) { return std::string(kBaseFolder) + "\\" + name; }

// The map key of a listed path: without the base folder and its separator, "/"-separated.
std::string MapKey(const std::string& listedPath) {
  // Two characters go, the dot and the separator, so ".\cef\a.pak" ends as "cef/a.pak" after the
  // loop.
  std::string key = listedPath.substr(std::string(kBaseFolder).size() + 1);
  for (char& c : key) {
    if (c == '\\') c = '/';
  }
  return key;
}

}  // namespace

bool WriteLauncherVersionMap(const std::wstring& version) {
  std::vector<std::string> paths;
  for (const char* name : kTopLevelFiles) paths.push_back(JoinToBase(name));
  (void)ListFilesRecursive(JoinToBase("cef"), paths, {});

  Json::Value list(Json::objectValue);
  for (const std::string& path : paths) {
    std::string digest;
    int64_t size = 0;
    if (!Md5OfFile(path, digest, size)) continue;
    Json::Value entry(Json::objectValue);
    entry["md5"] = digest;
    entry["size"] = Json::Int64(size);
    list[MapKey(path)] = entry;
  }

  Json::Value root(Json::objectValue);
  root["version"] = version.empty()
                        ? std::string("1.0.0")
                        : ui::StringUtil::WideToMbcs(version, ui::StringUtil::kCodePageUtf8);
  root["list"] = list;
  return WriteJsonFile(GetLauncherVersionMapPathA(), root);
}
