// Texts from servers, lists and archives: the JSON helpers must never throw or crash on them,
// and a relative path that passes the check must stay inside any base it is joined to.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/fs_path.h"
#include "base/json_helpers.h"
#include "base/relative_path.h"

namespace {

void ExerciseJson(const std::string& text) {
  Json::Value root;
  std::string error;
  if (!ParseJson(text, root, error)) return;
  for (const char* name : {"list", "version", "md5", "size", "urls", ""}) {
    Json::Value member;
    FindJsonMember(root, name, member);
    std::vector<std::string> strings;
    ReadJsonStringList(root, name, strings);
    std::string s;
    bool b;
    int i;
    int64_t i64;
    uint64_t u64;
    double d;
    ReadJsonMember(root, name, s);
    ReadJsonMember(root, name, b);
    ReadJsonMember(root, name, i);
    ReadJsonMember(root, name, i64);
    ReadJsonMember(root, name, u64);
    ReadJsonMember(root, name, d);
    ReadJsonMember(root, name, member);
  }
  if (root.isArray() || root.isObject()) {
    for (const Json::Value& element : root) {
      std::string text;
      JsonValueToText(element, text);
    }
  }
}

void CheckRelativePath(const std::string& path) {
  if (!IsSafeRelativePath(path)) return;
  const std::filesystem::path base = "/base/folder";
  const std::filesystem::path joined = (base / FsPath(path)).lexically_normal();
  const std::filesystem::path relative = joined.lexically_relative(base);
  if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".") std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ExerciseJson(text);
  CheckRelativePath(text);
  IsMd5Text(text);
  IsVersionText(text);
  return 0;
}
