// The 18 UI languages in index order; EnvConfig::languageType is the index.
#pragma once

#include <string>

class LanguageTable {
 public:
  static constexpr int kCount = 18;

  // The language code of the index; "en" for an index outside 0-17.
  static std::string CodeOf(int index);
  // The language-string id of the language's display name; empty outside 0-17.
  static std::string DisplayNameIdOf(int index);
  // The index whose code equals `code` exactly; -1 when none does.
  static int IndexOf(const std::string& code);
};
