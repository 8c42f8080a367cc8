// The channel's titles, links, community buttons and replacement texts, read through the skin
// host from the skin archive's common_config_CHANNEL_CN.json (else common_config.json). Each
// section is taken for the current language, with English as the fallback. UI thread only.
#pragma once

#include <json/json.h>

#include <map>
#include <string>
#include <vector>

#include "launcher/jump_link.h"

class ChannelConfig {
 public:
  static constexpr const char* kChannelFileName = "common_config_CHANNEL_CN.json";
  static constexpr const char* kCommonFileName = "common_config.json";

  // The channel data lands in the caller's records (the application context's), borrowed.
  ChannelConfig(std::map<std::string, std::wstring>& titles,
                std::map<std::string, std::string>& links, std::vector<JumpLink>& jumpLinks)
      : titles_(titles), links_(links), jumpLinks_(jumpLinks) {}

  // Reads the channel's file, else the common one, through the skin's resources, and applies
  // it for the language code. False when neither can be read or the text is not JSON; the
  // previous channel data then stays.
  bool Load(const std::string& languageCode);
  // Applies a configuration text: titles, links and buttons are replaced, replacement texts
  // are added to the language table (earlier ones stay unless replaced). False, changing
  // nothing, when the text is not a JSON object.
  bool Apply(const std::string& text, const std::string& languageCode);

 private:
  void ApplyOverrides(const Json::Value& root);
  void ApplyTitles(const Json::Value& section);
  void ApplyLink(const Json::Value& root, const char* name, const std::string& languageCode);
  void ApplyForum(const Json::Value& section);
  void ApplyFaq(const Json::Value& faq, const std::string& languageCode);

  std::map<std::string, std::wstring>& titles_;
  std::map<std::string, std::string>& links_;
  std::vector<JumpLink>& jumpLinks_;
};
