// Locale names of the environment, such as "de_AT.UTF-8@euro", and the parts the Windows
// locale calls are answered from.
#pragma once

#include <string>

namespace platform {

struct LocaleNameParts {
  std::string language;   // "de"
  std::string territory;  // "AT"; empty when the name has none
};

// Splits language[_territory][.codeset][@modifier]; "-" also separates the territory.
LocaleNameParts SplitLocaleName(const std::string& name);

// The locale name in force for `category` (for example "LC_MESSAGES"), with the standard
// precedence: LC_ALL, then the category's own variable, then LANG, the first one set and not
// empty. Empty when none is set.
std::string LocaleNameForCategory(const char* category);

}  // namespace platform
