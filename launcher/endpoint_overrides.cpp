#include "launcher/endpoint_overrides.h"

#include <cmath>
#include <limits>

#include "base/json_helpers.h"

namespace {

// A non-null scalar's text form.
bool ReadText(const Json::Value& root, const char* name, std::string& out) {
  Json::Value member;
  if (!ReadJsonMember(root, name, member) || member.isNull()) return false;
  return JsonValueToText(member, out);
}

// An array's scalar elements as texts, or a single scalar as one entry.
void ReadTextList(const Json::Value& root, const char* name, std::vector<std::string>& out) {
  Json::Value member;
  if (!ReadJsonMember(root, name, member) || member.isNull()) return;
  std::string text;
  if (!member.isArray()) {
    if (JsonValueToText(member, text)) out = {text};
    return;
  }
  out.clear();
  for (const Json::Value& element : member) {
    if (!element.isNull() && JsonValueToText(element, text)) out.push_back(text);
  }
}

// A boolean, or a number (non-zero is true).
void ReadFlag(const Json::Value& root, const char* name, bool& out) {
  Json::Value member;
  if (!ReadJsonMember(root, name, member)) return;
  if (member.isBool()) {
    out = member.asBool();
  } else if (member.isNumeric()) {
    out = member.asDouble() != 0.0;
  }
}

// A number in the signed 32-bit range (a real is cut towards zero), or a boolean as 0 or 1.
void ReadInterval(const Json::Value& root, const char* name, int& out) {
  Json::Value member;
  if (!ReadJsonMember(root, name, member)) return;
  if (member.isBool()) {
    out = member.asBool() ? 1 : 0;
    return;
  }
  if (!member.isNumeric()) return;
  const double cut = std::trunc(member.asDouble());
  if (member.isInt()) {
    out = member.asInt();
  } else if (member.isDouble() && cut >= std::numeric_limits<int>::min() &&
             cut <= std::numeric_limits<int>::max()) {
    out = static_cast<int>(cut);
  }
}

}  // namespace

void EndpointOverrides::ReadFrom(const Json::Value& root) {
  ReadText(root, "GateKey", GateKey);
  ReadTextList(root, "GateURLs", GateURLs);
  ReadFlag(root, "QaGate", QaGate);
  ReadTextList(root, "DlcURLs", DlcURLs);
  ReadText(root, "ActivityURL", ActivityURL);
  ReadInterval(root, "RefreshInterval", RefreshInterval);
  ReadInterval(root, "UpdateInterval", UpdateInterval);
  ReadText(root, "TrackURL", TrackURL);
}
