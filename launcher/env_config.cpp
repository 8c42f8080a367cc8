/*
 * Supplies the defaults of the user's settings and converts them to and from JSON. Reading
 * overlays the given values on what the object already holds, so a partial file leaves the
 * remaining settings alone.
 */
#include "launcher/env_config.h"

#include "base/json_helpers.h"
#include "base/string_util.h"

EnvConfig::EnvConfig()
    : languageType(0),
      closeToHide(false),
      downloadLimit(false),
      downloadSpeed(4096),
      predlcLimit(false),
      predlcSpeed(4096),
      automaticStart(false),
      languageCode("en") {}

// languageCode is not touched here, so the caller has to derive it again from languageType, whose
// range is not checked.
void EnvConfig::ReadFrom(const Json::Value& root) {
  ReadJsonMember(root, "languageType", languageType);
  // JSON holds the path as UTF-8; the temporary lets gamePath stay untouched when the key is
  // missing.
  std::string path;
  if (ReadJsonMember(root, "gamePath", path)) {
    gamePath = ui::StringUtil::MbcsToWide(path, ui::StringUtil::kCodePageUtf8);
  }
  ReadJsonMember(root, "closeToHide", closeToHide);
  ReadJsonMember(root, "downloadLimit", downloadLimit);
  ReadJsonMember(root, "downloadSpeed", downloadSpeed);
  ReadJsonMember(root, "predlcLimit", predlcLimit);
  ReadJsonMember(root, "predlcSpeed", predlcSpeed);
  ReadJsonMember(root, "automaticStart", automaticStart);
}

Json::Value EnvConfig::ToJson() const {
  Json::Value root(Json::objectValue);
  root["languageType"] = languageType;
  root["gamePath"] = ui::StringUtil::WideToMbcs(gamePath, ui::StringUtil::kCodePageUtf8);
  root["closeToHide"] = closeToHide;
  root["downloadLimit"] = downloadLimit;
  root["downloadSpeed"] = downloadSpeed;
  root["predlcLimit"] = predlcLimit;
  root["predlcSpeed"] = predlcSpeed;
  root["automaticStart"] = automaticStart;
  return root;
}
