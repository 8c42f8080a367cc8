#include "base/version_texts.h"

#include <json/value.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "base/file_util.h"
#include "base/json_helpers.h"
#include "base/text_util.h"

namespace {

// The parts of a version text in ranking order; false when it is not three parts.
bool RankingParts(const std::string& text, std::array<int, 3>& parts) {
  return ParseVersionTriple(text, parts[0], parts[1], parts[2]);
}

// -1, 0 or 1 as a ranks below, equal to or above b.
int Rank(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] < b[i]) return -1;
    if (a[i] > b[i]) return 1;
  }
  return 0;
}

}  // namespace

void ReadVersionField(const std::string& path, std::string& out, const std::string& fallback) {
  out = fallback;
  std::string text;
  std::string errors;
  Json::Value root;
  if (!ReadTextFileA(path, text) || !ParseJson(text, root, errors)) return;
  Json::Value version;
  if (!FindJsonMember(root, "version", version)) return;
  if (version.isString()) {
    out = version.asString();
    return;
  }
  if (version.isObject()) JsonValueToText(version["md5"], out);
}

std::string FormatDisplayVersion(const std::string& version) {
  std::vector<std::string> parts;
  if (SplitStringA(version, "_", parts) != 3) return version;
  long long n = std::strtoll(parts[0].c_str(), nullptr, 10);
  std::string shown;
  if (n > 1000000) {
    shown += std::to_string(n / 1000000) + ".";
    n %= 1000000;
  }
  if (n > 10000) {
    shown += std::to_string(n / 10000) + ".";
    n %= 10000;
  } else {
    shown += "0.";
  }
  if (n > 100) {
    shown += std::to_string(n / 100) + ".";
    n %= 100;
  } else {
    shown += "0.";
  }
  shown += std::to_string(n);
  return shown + "." + parts[2] + "." + parts[1];
}

VersionRank CompareVersions(const std::string& first, const std::string& second,
                            const std::string& bound) {
  if (first.empty()) return kVersionFirstEmpty;
  if (second.empty()) return kVersionSecondEmpty;
  std::array<int, 3> firstParts{};
  std::array<int, 3> secondParts{};
  if (!RankingParts(first, firstParts)) return kVersionFirstUnparsable;
  if (!RankingParts(second, secondParts)) return kVersionSecondUnparsable;
  if (!bound.empty()) {
    std::array<int, 3> boundParts{};
    if (!RankingParts(bound, boundParts)) return kVersionBoundUnparsable;
    if (boundParts != secondParts) {
      const int againstBound = Rank(firstParts, boundParts);
      if (againstBound < 0) return kVersionBelowBound;
      if (againstBound > 0) return kVersionAboveBound;
    }
  }
  return Rank(firstParts, secondParts) > 0 ? kVersionNewer : kVersionNotNewer;
}

bool IsGameVersionChanged(const std::string& targetGameVersion,
                          const std::string& localGameVersion) {
  return !targetGameVersion.empty() && !localGameVersion.empty() &&
         targetGameVersion != localGameVersion;
}

std::string LoadLauncherVersion() {
  std::string version;
  ReadVersionField(".\\launcher_version_map.txt", version, "1.0.0");
  return version;
}
