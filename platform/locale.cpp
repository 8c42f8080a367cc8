#include "platform/locale.h"

#include "platform/locale_name.h"

namespace {

constexpr LCID kEnglishUnitedStates = 1033;

struct Territory {
  const char* code;
  int subLanguage;
};

struct Language {
  const char* code;
  int primary;
  int defaultSubLanguage;
  // Territories whose sub-language differs from 1, ending with {nullptr, 0}.
  Territory territories[22];
};

// Primary language ids and sub-language ids as the Windows locale identifiers number them.
const Language kLanguages[] = {
    {"ar",
     0x01,
     1,
     {{"SA", 1},
      {"IQ", 2},
      {"EG", 3},
      {"LY", 4},
      {"DZ", 5},
      {"MA", 6},
      {"TN", 7},
      {"OM", 8},
      {"YE", 9},
      {"SY", 10},
      {"JO", 11},
      {"LB", 12},
      {"KW", 13},
      {"AE", 14},
      {"BH", 15},
      {"QA", 16},
      {nullptr, 0}}},
    {"zh", 0x04, 2, {{"TW", 1}, {"CN", 2}, {"HK", 3}, {"SG", 4}, {"MO", 5}, {nullptr, 0}}},
    {"de", 0x07, 1, {{"DE", 1}, {"CH", 2}, {"AT", 3}, {"LU", 4}, {"LI", 5}, {nullptr, 0}}},
    {"en",
     0x09,
     1,
     {{"US", 1}, {"GB", 2}, {"AU", 3}, {"CA", 4}, {"NZ", 5}, {"IE", 6}, {"ZA", 7}, {nullptr, 0}}},
    {"es", 0x0a, 3, {{"MX", 2},  {"ES", 3},  {"GT", 4},  {"CR", 5},  {"PA", 6},
                     {"DO", 7},  {"VE", 8},  {"CO", 9},  {"PE", 10}, {"AR", 11},
                     {"EC", 12}, {"CL", 13}, {"UY", 14}, {"PY", 15}, {"BO", 16},
                     {"SV", 17}, {"HN", 18}, {"NI", 19}, {"PR", 20}, {nullptr, 0}}},
    {"fr", 0x0c, 1, {{"FR", 1}, {"BE", 2}, {"CA", 3}, {"CH", 4}, {"LU", 5}, {nullptr, 0}}},
    {"it", 0x10, 1, {{"IT", 1}, {"CH", 2}, {nullptr, 0}}},
    {"ja", 0x11, 1, {{nullptr, 0}}},
    {"ko", 0x12, 1, {{nullptr, 0}}},
    {"pl", 0x15, 1, {{nullptr, 0}}},
    {"pt", 0x16, 2, {{"BR", 1}, {"PT", 2}, {nullptr, 0}}},
    {"ru", 0x19, 1, {{nullptr, 0}}},
    {"th", 0x1e, 1, {{nullptr, 0}}},
    {"tr", 0x1f, 1, {{nullptr, 0}}},
    {"id", 0x21, 1, {{nullptr, 0}}},
    {"vi", 0x2a, 1, {{nullptr, 0}}},
    {"ms", 0x3e, 1, {{"MY", 1}, {"BN", 2}, {nullptr, 0}}},
};

}  // namespace

namespace platform {

LCID LcidFromLocaleName(const std::string& name) {
  const LocaleNameParts parts = SplitLocaleName(name);
  for (const Language& entry : kLanguages) {
    if (parts.language != entry.code) continue;
    int subLanguage = entry.defaultSubLanguage;
    for (const Territory* t = entry.territories; t->code != nullptr; ++t) {
      if (parts.territory == t->code) subLanguage = t->subLanguage;
    }
    return static_cast<LCID>((subLanguage << 10) | entry.primary);
  }
  return kEnglishUnitedStates;
}

}  // namespace platform

LCID GetUserDefaultLCID() {
  return platform::LcidFromLocaleName(platform::LocaleNameForCategory("LC_MESSAGES"));
}
