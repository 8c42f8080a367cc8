// The user's settings, kept in save\EnvConfig.json.
#pragma once

#include <json/json.h>

#include <string>

class EnvConfig {
 public:
  EnvConfig();

  // Copies every member of `root` whose value has the expected type into its field; the other
  // fields keep their values. `root` that is not an object changes nothing.
  void ReadFrom(const Json::Value& root);
  // All eight stored keys; the language code is not stored.
  Json::Value ToJson() const;

  bool operator==(const EnvConfig& other) const = default;

  int languageType;
  std::wstring gamePath;
  bool closeToHide;
  bool downloadLimit;
  int downloadSpeed;  // transfer-engine units (x 204 bytes per second)
  bool predlcLimit;
  int predlcSpeed;
  bool automaticStart;
  // Code of the UI language; derived from languageType, never stored.
  std::string languageCode;
};
