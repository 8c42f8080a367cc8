// Version texts of maps and installations: reading them from map files, showing them, ranking
// them.
#pragma once

#include <string>

// Sets `out` to `fallback`, then to the "version" member found in the JSON file: the member
// itself when it is text, else its "md5" member. A file that cannot be read or parsed, or has
// no usable "version", leaves the fallback.
void ReadVersionField(const std::string& path, std::string& out, const std::string& fallback);

// Shows a game version a_b_c as digits of a split into groups, then c, then b
// (1020304_5_6 -> 1.2.3.4.6.5). A text that is not three "_"-separated parts stays unchanged.
std::string FormatDisplayVersion(const std::string& version);

// The ranks of CompareVersions, by their values.
enum VersionRank : int {
  kVersionNewer = 1,  // first ranks above second
  kVersionFirstEmpty = 0,
  kVersionSecondEmpty = -1,
  kVersionFirstUnparsable = -2,
  kVersionSecondUnparsable = -3,
  kVersionBoundUnparsable = -4,
  kVersionAboveBound = -5,  // bound given and differing from second: first ranks above it
  kVersionNotNewer = -6,    // first ranks equal to or below second
  kVersionBelowBound = -7,  // bound given and differing from second: first ranks below it
};

// Ranks version texts by their parts in the order first, third, second; `bound` may be empty.
VersionRank CompareVersions(const std::string& first, const std::string& second,
                            const std::string& bound);

// The server offers another game version than the installed one (both known).
bool IsGameVersionChanged(const std::string& targetGameVersion,
                          const std::string& localGameVersion);

// The "version" of .\launcher_version_map.txt, "1.0.0" when it cannot be read.
std::string LoadLauncherVersion();
