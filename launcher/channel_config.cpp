#include "launcher/channel_config.h"

#include "base/json_helpers.h"
#include "base/string_util.h"
#include "launcher/skin_host.h"

namespace {

std::wstring Wide(const std::string& utf8) {
  return ui::StringUtil::MbcsToWide(utf8, ui::StringUtil::kCodePageUtf8);
}

// The member of the language code, else the one of "en", when it passes the type check;
// null when neither does.
const Json::Value* LanguageSection(const Json::Value& section, const std::string& languageCode,
                                   bool (Json::Value::*isExpected)() const) {
  if (!section.isObject()) return nullptr;
  for (const std::string& code : {languageCode, std::string("en")}) {
    const Json::Value* member = section.find(code.data(), code.data() + code.size());
    if (member && (member->*isExpected)()) return member;
  }
  return nullptr;
}

// A text member, empty when it is missing or not a text: missing members never repeat the
// value of a neighbouring element.
std::string TextOf(const Json::Value& object, const char* name) {
  std::string text;
  ReadJsonMember(object, name, text);
  return text;
}

}  // namespace

bool ChannelConfig::Load(const std::string& languageCode) {
  SkinHost* skin = SkinHost::Installed();
  std::string text;
  if (!skin || (!skin->ReadResourceFile(Wide(kChannelFileName), text) &&
                !skin->ReadResourceFile(Wide(kCommonFileName), text))) {
    return false;
  }
  return Apply(text, languageCode);
}

bool ChannelConfig::Apply(const std::string& text, const std::string& languageCode) {
  Json::Value root;
  std::string error;
  // A root that is not an object holds no usable section: like text that is not JSON, it
  // leaves the previous channel data in place.
  if (!ParseJson(text, root, error) || !root.isObject()) return false;
  titles_.clear();
  links_.clear();
  jumpLinks_.clear();
  ApplyOverrides(root);
  if (const Json::Value* titles =
          LanguageSection(root["Titles"], languageCode, &Json::Value::isObject)) {
    ApplyTitles(*titles);
  }
  ApplyLink(root, "Privacy", languageCode);
  ApplyLink(root, "Service", languageCode);
  if (const Json::Value* forum =
          LanguageSection(root["Forum"], languageCode, &Json::Value::isArray)) {
    ApplyForum(*forum);
  }
  Json::Value faq;
  if (ReadJsonMember(root, "FAQ", faq)) ApplyFaq(faq, languageCode);
  return true;
}

void ChannelConfig::ApplyOverrides(const Json::Value& root) {
  Json::Value overrides;
  SkinHost* skin = SkinHost::Installed();
  if (!skin || !ReadJsonMember(root, "OverwriteStrings", overrides) || !overrides.isArray()) {
    return;
  }
  for (const Json::Value& element : overrides) {
    std::string key;
    std::string value;
    if (ReadJsonMember(element, "key", key) && ReadJsonMember(element, "value", value)) {
      skin->SetTextOverride(Wide(key), Wide(value));
    }
  }
}

void ChannelConfig::ApplyTitles(const Json::Value& section) {
  for (const char* key : {"title_main", "title_sub"}) {
    std::string text;
    if (ReadJsonMember(section, key, text)) titles_[key] = Wide(text);
  }
}

void ChannelConfig::ApplyLink(const Json::Value& root, const char* name,
                              const std::string& languageCode) {
  if (const Json::Value* url = LanguageSection(root[name], languageCode, &Json::Value::isString)) {
    links_[name] = url->asString();
  }
}

void ChannelConfig::ApplyForum(const Json::Value& section) {
  for (const Json::Value& element : section) {
    const std::string name = TextOf(element, "name");
    const JumpLink link{TextOf(element, "NormalImage"), TextOf(element, "HotImage"),
                        TextOf(element, "Tooltips"), "Forum_" + name};
    if (name.empty() || link.normalImage.empty() || link.hotImage.empty()) continue;
    links_[link.linkKey] = TextOf(element, "url");
    jumpLinks_.push_back(link);
  }
}

void ChannelConfig::ApplyFaq(const Json::Value& faq, const std::string& languageCode) {
  const Json::Value* language = LanguageSection(faq, languageCode, &Json::Value::isObject);
  const Json::Value none;
  const JumpLink link{TextOf(faq, "NormalImage"), TextOf(faq, "HotImage"),
                      TextOf(language ? *language : none, "Tooltips"), "FAQ"};
  if (link.normalImage.empty() || link.hotImage.empty()) return;
  links_["FAQ"] = TextOf(language ? *language : none, "url");
  jumpLinks_.push_back(link);
}
