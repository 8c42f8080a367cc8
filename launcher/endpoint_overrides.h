// Server overrides from save\setting.json, a file made by hand and never written by the
// launcher. Every field is empty, 0 or false unless the file sets it.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

class EndpointOverrides {
 public:
  // Takes every member of `root` that has an accepted form; the others are ignored.
  void ReadFrom(const Json::Value& root);

  std::string GateKey;
  std::vector<std::string> GateURLs;
  bool QaGate = false;
  std::vector<std::string> DlcURLs;
  std::string ActivityURL;
  int RefreshInterval = 0;
  int UpdateInterval = 0;
  std::string TrackURL;
};
