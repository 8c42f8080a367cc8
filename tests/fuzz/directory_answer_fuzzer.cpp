// Feeds arbitrary text to the readers of the directory answer: the server lists, the options
// inside "Others" and the game map that "CDN" may carry. An answer that is accepted names at
// least one content server; a map it carries is held to the version-map rules.
#include <json/json.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/json_helpers.h"
#include "base/relative_path.h"
#include "update/directory_answer.h"
#include "update/version_map.h"

namespace {

void CheckCarriedMap(const Json::Value& answer) {
  Json::Value cdn;
  std::string text;
  if (!FindJsonMember(answer, "CDN", cdn) || !JsonValueToText(cdn, text)) return;
  VersionMap map;
  std::string errors;
  if (!ParseVersionMap(text, map, errors)) {
    if (!map.empty()) std::abort();
    return;
  }
  for (const auto& [path, entry] : map) {
    if (!IsSafeRelativePath(path) || entry.size < 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> contentUrls;
  std::vector<std::string> preDownloadUrls;
  std::string errors;
  if (ParseDirectoryAnswer(text, contentUrls, preDownloadUrls, errors) && contentUrls.empty()) {
    std::abort();
  }
  Json::Value answer;
  if (!ParseJson(text, answer, errors)) return 0;
  std::vector<std::string> urls;
  (void)ReadServerList(answer, "DlcAddr", urls);
  Json::Value others;
  if (ReadDirectoryOthers(answer, others)) {
    (void)ReadServerList(others, "DlcAddr", urls);
    (void)ReadServerList(others, "PreDlcAddr", urls);
  }
  CheckCarriedMap(answer);
  return 0;
}
