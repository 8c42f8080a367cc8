// Feeds arbitrary text as the settings files (save\EnvConfig.json and save\setting.json) and as
// the channel configuration of the skin archive. Settings that were read are written and read
// back to the same record.
#include <json/json.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/json_helpers.h"
#include "launcher/channel_config.h"
#include "launcher/endpoint_overrides.h"
#include "launcher/env_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::wstring> titles;
  std::map<std::string, std::string> links;
  std::vector<JumpLink> jumpLinks;
  ChannelConfig channel(titles, links, jumpLinks);
  (void)channel.Apply(text, "en");
  (void)channel.Apply(text, "zh-CN");

  Json::Value root;
  std::string errors;
  if (!ParseJson(text, root, errors)) return 0;
  EnvConfig config;
  config.ReadFrom(root);
  EnvConfig again;
  again.ReadFrom(config.ToJson());
  again.languageCode = config.languageCode;
  if (!(again == config)) std::abort();
  EndpointOverrides overrides;
  overrides.ReadFrom(root);
  return 0;
}
