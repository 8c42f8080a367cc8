// The locale environment as the Windows locale calls see it.
#include "platform/locale_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>

#include "platform/locale.h"
#include "platform/win_error.h"

namespace {

// A null member means the variable is absent, while "" means it is set but empty; the cases need
// both.
struct Environment {
  const char* lcAll;
  const char* category;  // LC_ADDRESS or LC_MESSAGES, as the call reads it
  const char* lang;
};

// Sets the locale variables; a null value is unset. Each test runs in its own process.
void SetLocaleEnvironment(const Environment& env, const char* category) {
  // All three variables are written or removed on every call, so no value of the previous case
  // shines through. A category other than the one passed is left as it was.
  const std::pair<const char*, const char*> values[] = {
      {"LC_ALL", env.lcAll}, {category, env.category}, {"LANG", env.lang}};
  for (const auto& [name, value] : values) {
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
}

// Turns the call's 0 for failure into nullopt. On success the returned count includes the
// terminator, so "DE" must report 3.
std::optional<std::wstring> SystemCountry() {
  wchar_t buffer[260];
  const int written = GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_SISO3166CTRYNAME, buffer, 260);
  if (written == 0) return std::nullopt;
  EXPECT_EQ(static_cast<size_t>(written), std::wcslen(buffer) + 1);
  return std::wstring(buffer);
}

TEST(LocaleInfoTest, SystemCountryIsTheTerritoryOfTheLocaleInForce) {
  struct Case {
    Environment env;
    std::optional<std::wstring> country;
  };
  // Values are listed as LC_ALL, category, LANG, the order in which they take precedence. Encoding
  // and modifier are cut off, '-' separates like '_', and a lower-case territory comes back in
  // capitals. A language alone or a numeric region such as 419 gives no country.
  const Case cases[] = {
      {{nullptr, nullptr, "de_DE.UTF-8"}, L"DE"},
      {{nullptr, "pt_BR.UTF-8", "en_US.UTF-8"}, L"BR"},
      {{"fr_CA.UTF-8", "pt_BR.UTF-8", "en_US.UTF-8"}, L"CA"},
      {{"", "", "ja_JP"}, L"JP"},  // empty values count as unset
      {{nullptr, nullptr, "sr_RS@latin"}, L"RS"},
      {{nullptr, nullptr, "de_at.utf8"}, L"AT"},
      {{nullptr, nullptr, "zh-TW"}, L"TW"},
      {{nullptr, nullptr, "C"}, std::nullopt},
      {{nullptr, nullptr, "C.UTF-8"}, std::nullopt},
      {{nullptr, nullptr, "POSIX"}, std::nullopt},
      {{nullptr, nullptr, "en"}, std::nullopt},
      {{nullptr, nullptr, "es_419.UTF-8"}, std::nullopt},
      {{nullptr, nullptr, nullptr}, std::nullopt},
      // LC_ALL decides alone, also when it has no territory.
      {{"C", "de_DE.UTF-8", "de_DE.UTF-8"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.env.lcAll ? c.env.lcAll : "-") + " / " +
                 (c.env.category ? c.env.category : "-") + " / " + (c.env.lang ? c.env.lang : "-"));
    SetLocaleEnvironment(c.env, "LC_ADDRESS");
    // The last error outlives a call, so it is reset to make sure that the code checked below was
    // set in this round.
    SetLastError(0);
    EXPECT_EQ(SystemCountry(), c.country);
    if (!c.country) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
  }
}

TEST(LocaleInfoTest, BufferSizesAndOtherQueries) {
  SetLocaleEnvironment({nullptr, nullptr, "de_DE.UTF-8"}, "LC_ADDRESS");
  // A size of 0 asks for the room needed: two letters and the terminator.
  EXPECT_EQ(GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_SISO3166CTRYNAME, nullptr, 0), 3);

  wchar_t small[2] = {L'x', L'x'};
  // Two characters would hold the letters but not the terminator, and this counts as failure, not
  // as a cut-off result.
  EXPECT_EQ(GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_SISO3166CTRYNAME, small, 2), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

  wchar_t buffer[8];
  // Only the system default locale is answered: an explicit locale id is refused although the
  // buffer is large enough.
  EXPECT_EQ(GetLocaleInfoW(1031, LOCALE_SISO3166CTRYNAME, buffer, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, 0x0059 /* language name */, buffer, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(LocaleInfoTest, UserDefaultLcidFollowsTheMessagesLocale) {
  struct Case {
    Environment env;
    LCID lcid;
  };
  // An id is the sublanguage times 1024 plus the language. German is 7, so de_AT gives 3 * 1024 +
  // 7 = 3079 and de-CH gives 2 * 1024 + 7 = 2055. Unlike the country query, this call has no
  // failure: an unknown locale, POSIX or an empty environment all fall back to 1033.
  const Case cases[] = {
      {{nullptr, nullptr, "ja_JP.UTF-8"}, 1041},
      {{nullptr, "de_AT@euro", "ja_JP.UTF-8"}, 3079},
      {{"zh_TW.UTF-8", "de_AT", "ja_JP"}, 1028},
      {{nullptr, nullptr, "zh"}, 2052},  // the language's default territory
      {{nullptr, nullptr, "pt"}, 2070},
      {{nullptr, nullptr, "de-CH"}, 2055},
      {{nullptr, nullptr, "xx_YY"}, 1033},
      {{nullptr, nullptr, "POSIX"}, 1033},
      {{nullptr, nullptr, nullptr}, 1033},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lcid);
    SetLocaleEnvironment(c.env, "LC_MESSAGES");
    EXPECT_EQ(GetUserDefaultLCID(), c.lcid);
  }
}

}  // namespace
