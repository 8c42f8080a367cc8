#include "platform/locale_name.h"

#include <cstdlib>

namespace platform {

LocaleNameParts SplitLocaleName(const std::string& name) {
  const std::string base = name.substr(0, name.find_first_of(".@"));
  const size_t separator = base.find_first_of("_-");
  if (separator == std::string::npos) return {base, std::string()};
  return {base.substr(0, separator), base.substr(separator + 1)};
}

std::string LocaleNameForCategory(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return std::string();
}

}  // namespace platform
