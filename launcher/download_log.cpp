/*
 * Converts the download statistics to and from JSON under the same five keys; a key missing on
 * reading leaves its field as it was.
 */
#include "launcher/download_log.h"

#include "base/json_helpers.h"

void DownloadLog::ReadFrom(const Json::Value& root) {
  ReadJsonMember(root, "firstInstall", firstInstall);
  ReadJsonMember(root, "downloadSize", downloadSize);
  ReadJsonMember(root, "downloadSpeed", downloadSpeed);
  ReadJsonMember(root, "downloadTime", downloadTime);
  ReadJsonMember(root, "downloadVersion", downloadVersion);
}

Json::Value DownloadLog::ToJson() const {
  Json::Value root(Json::objectValue);
  root["firstInstall"] = firstInstall;
  // The cast selects jsoncpp's unsigned 64-bit constructor, whichever type uint64_t is on the
  // platform.
  root["downloadSize"] = Json::UInt64(downloadSize);
  root["downloadSpeed"] = Json::UInt64(downloadSpeed);
  root["downloadTime"] = Json::UInt64(downloadTime);
  root["downloadVersion"] = downloadVersion;
  return root;
}
