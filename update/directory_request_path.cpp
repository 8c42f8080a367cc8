#include "update/directory_request_path.h"

#include <algorithm>

#include "launcher/device_id.h"
#include "launcher/launcher_context.h"
#include "launcher/query_string_builder.h"

namespace {

std::string WithoutWhitespace(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](char c) {
                              return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
                                     c == '\r';
                            }),
             text.end());
  return text;
}

}  // namespace

std::string BuildDirectoryRequestPath() {
  LauncherContext& context = LauncherContext::GetInstance();
  const EndpointOverrides overrides = context.endpointOverrides;
  const std::string key =
      !overrides.GateKey.empty() ? overrides.GateKey : "WIN10CN_" + context.localGameVersion;
  QueryStringBuilder query;
  query.Add("key", WithoutWhitespace(key));
  query.Add("udid", WithoutWhitespace(GetDeviceId()));
  if (overrides.QaGate) query.Add("is_qa", "true");
  return "get/urls?" + query.Text();
}
