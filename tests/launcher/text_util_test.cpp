/*
 * Calls the text helpers with rows of inputs and checks both the return value and the output
 * arguments. The split and version tests preset their outputs, so a helper that leaves an old
 * value behind fails. The clock test moves the process to another time zone, then compares the
 * reported UTC text with the system clock.
 */
#include "base/text_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "base/string_util.h"
#include "launcher/utc_clock.h"

namespace {

using Strings = std::vector<std::string>;

TEST(TextUtilTest, SplitStringBothWidths) {
  const struct {
    std::string text;
    std::string separator;
    Strings pieces;
  } kCases[] = {
      {"a_b_c", "_", {"a", "b", "c"}},
      {"a__b", "_", {"a", "", "b"}},
      {"a_", "_", {"a"}},
      {"_a", "_", {"", "a"}},
      {"abc", "_", {"abc"}},
      {"_", "_", {""}},
      {"a--b--", "--", {"a", "b"}},
      {"a-b", "--", {"a-b"}},
      {"", "_", {}},
      {"abc", "", {}},
  };
  for (const auto& c : kCases) {
    // The old entry must vanish even when the result is empty, so the helper has to replace the
    // vector rather than append to it.
    Strings pieces = {"stale"};
    EXPECT_EQ(SplitStringA(c.text, c.separator, pieces), static_cast<int>(c.pieces.size()))
        << c.text;
    EXPECT_EQ(pieces, c.pieces) << c.text;

    auto wide = [](const std::string& t) {
      return ui::StringUtil::MbcsToWide(t, ui::StringUtil::kCodePageUtf8);
    };
    std::vector<std::wstring> widePieces;
    SplitStringW(wide(c.text), wide(c.separator), widePieces);
    std::vector<std::wstring> expected;
    for (const std::string& piece : c.pieces) expected.push_back(wide(piece));
    EXPECT_EQ(widePieces, expected) << c.text;
  }
}

TEST(TextUtilTest, FormatDuration) {
  const struct {
    unsigned seconds;
    const wchar_t* text;
  } kCases[] = {
      {0, L"00:00:00"},       {59, L"00:00:59"},
      {60, L"00:01:00"},      {3599, L"00:59:59"},
      {3600, L"01:00:00"},    {3661, L"01:01:01"},
      {360000, L"100:00:00"}, {4294967295u, L"1193046:28:15"},
  };
  for (const auto& c : kCases) {
    wchar_t buffer[32];
    // The largest row is 4294967295 = 1193046 * 3600 + 28 * 60 + 15, so hours may grow past two
    // digits.
    EXPECT_EQ(FormatDuration(c.seconds, buffer, 32), static_cast<int>(std::wcslen(c.text)));
    EXPECT_STREQ(buffer, c.text);
  }
  wchar_t small[4];
  // "01:01:01" takes eight characters and a terminator; a buffer of four yields a negative result.
  EXPECT_LT(FormatDuration(3661, small, 4), 0);
}

TEST(TextUtilTest, ParseVersionTriple) {
  const struct {
    std::string text;
    bool ok;
    int first, second, third;
  } kCases[] = {
      // The second piece goes to the third output and the third piece to the second.
      {"1_2_3", true, 1, 3, 2},
      {"10_0_250", true, 10, 250, 0},
      {" 7_8x_9", true, 7, 9, 8},
      {"1_2_3_", true, 1, 3, 2},
      {"1_2", false, 0, 0, 0},
      {"1_2_3_4", false, 0, 0, 0},
      {"1__3", false, 0, 0, 0},
      {"a_2_3", false, 0, 0, 0},
      {"1_99999999999_3", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    // No row expects 5, so failing rows prove that the outputs are zeroed rather than left alone.
    int first = 5, second = 5, third = 5;
    EXPECT_EQ(ParseVersionTriple(c.text, first, second, third), c.ok) << c.text;
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
    EXPECT_EQ(third, c.third) << c.text;
  }
}

TEST(TextUtilTest, UtcDateTimeIsUtcWhateverTheLocalZone) {
  // This zone is eight hours ahead of UTC, so local time would miss the two-second tolerance by
  // far.
  setenv("TZ", "Asia/Shanghai", 1);
  tzset();
  std::string date, time;
  ASSERT_TRUE(GetUtcDateTime(date, time));
  std::tm parsed = {};
  ASSERT_EQ(sscanf(date.c_str(), "%4d-%2d-%2d", &parsed.tm_year, &parsed.tm_mon, &parsed.tm_mday),
            3)
      << date;
  ASSERT_EQ(sscanf(time.c_str(), "%2d:%2d:%2d", &parsed.tm_hour, &parsed.tm_min, &parsed.tm_sec), 3)
      << time;
  // sscanf also takes unpadded fields such as "2024-1-2"; the lengths pin down the leading zeros.
  EXPECT_EQ(date.size(), 10u);
  EXPECT_EQ(time.size(), 8u);
  // std::tm counts years from 1900 and months from 0.
  parsed.tm_year -= 1900;
  parsed.tm_mon -= 1;
  EXPECT_LE(std::abs(static_cast<long>(timegm(&parsed) - std::time(nullptr))), 2L);
}

}  // namespace
