/*
 * Maps a language index to its code and display-name id, and a code back to its index, from one
 * constant table. The position of a row is the index that the settings store, so rows must not be
 * reordered.
 */
#include "launcher/language_table.h"

namespace {

struct LanguageRow {
  const char* code;
  const char* displayNameId;
};

// The ids are spelled as the language files spell them.
constexpr LanguageRow kLanguages[LanguageTable::kCount] = {
    {"en", "STRING_LANG_ENGLAND"},      {"zh_CN", "STRING_LANG_CHINA"},
    {"ja", "STRING_LANG_JAPANESE"},     {"ko", "STRING_LANG_KOREAN"},
    {"zh_TW", "STRING_LANG_TAIWAN"},    {"vi", "STRING_LANG_VIETNAMESE"},
    {"fr", "STRING_LANG_FRENCH"},       {"id", "STRING_LANG_INDONESIAN"},
    {"it", "STRING_LANG_ITALIAN"},      {"es", "STRING_LANG_SPAISH"},
    {"tr", "STRING_LANG_TURKIC"},       {"th", "STRING_LANG_THAI"},
    {"pt_BR", "STRING_LANG_PORTGUESE"}, {"ar", "STRING_LANG_ARABIC"},
    {"ru", "STRING_LANG_RUSSIAN"},      {"de", "STRING_LANG_GERMAN"},
    {"pl", "STRING_LANG_POLISH"},       {"ms", "STRING_LANG_MALAY"},
};

// The cast turns a negative index into a huge unsigned number, so one comparison covers both ends:
// -1 becomes 4294967295 and fails.
bool InTable(int index) { return static_cast<unsigned>(index) < LanguageTable::kCount; }

}  // namespace

std::string LanguageTable::CodeOf(int index) {
  return InTable(index) ? kLanguages[index].code : "en";
}

std::string LanguageTable::DisplayNameIdOf(int index) {
  return InTable(index) ? kLanguages[index].displayNameId : "";
}

int LanguageTable::IndexOf(const std::string& code) {
  for (int i = 0; i < kCount; ++i) {
    if (code == kLanguages[i].code) return i;
  }
  return -1;
}
