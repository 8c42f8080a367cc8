/*
 * Builds the query of the directory request from the overrides or the local game version,
 * stripping whitespace from key and device id before the query builder gets them.
 */
#include "update/directory_request_path.h"

#include <algorithm>

#include "base/device_id.h"
#include "base/query_string_builder.h"
#include "update/update_host.h"

namespace {

std::string WithoutWhitespace(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](char c) {
                              // These comparisons do not depend on the locale and hold for
                              // negative char values, for which isspace is undefined.
                              return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
                                     c == '\r';
                            }),
             text.end());
  return text;
}

}  // namespace

std::string BuildDirectoryRequestPath() {
  UpdateHost& context = UpdateHost::Get();
  const UpdateHost::ServerOverrides overrides = context.GetServerOverrides();
  // A gate key replaces the whole key, prefix included.
  const std::string key =
      !overrides.gateKey.empty() ? overrides.gateKey : "WIN10CN_" + context.localGameVersion;
  QueryStringBuilder query;
  query.Add("key", WithoutWhitespace(key));
  query.Add("udid", WithoutWhitespace(GetDeviceId()));
  if (overrides.qaGate) query.Add("is_qa", "true");
  return "get/urls?" + query.Text();
}
