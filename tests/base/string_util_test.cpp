#include "base/string_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::StringUtil;

struct ConversionCase {
  const char* name;
  std::string utf8;
  std::wstring wide;
};

TEST(StringUtilTest, Utf8AndWideRoundTrip) {
  const std::vector<ConversionCase> cases = {
      {"empty", "", L""},
      {"ascii", "launcher.exe", L"launcher.exe"},
      {"two byte", "caf\xC3\xA9", L"caf\u00E9"},
      {"three byte", "\xE4\xB8\xAD\xE6\x96\x87", L"\u4E2D\u6587"},
      {"four byte", "\xF0\x9F\x98\x80", std::wstring(1, static_cast<wchar_t>(0x1F600))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring wide = L"stale";
    EXPECT_TRUE(StringUtil::Utf8ToWide(c.utf8.c_str(), wide));
    EXPECT_EQ(wide, c.wide);
    std::string narrow = "stale";
    EXPECT_TRUE(StringUtil::WideToUtf8(c.wide.c_str(), narrow));
    EXPECT_EQ(narrow, c.utf8);
    EXPECT_EQ(StringUtil::MbcsToWide(c.utf8, StringUtil::kCodePageAnsi), c.wide);
    EXPECT_EQ(StringUtil::WideToMbcs(c.wide, StringUtil::kCodePageUtf8), c.utf8);
  }
}

TEST(StringUtilTest, InvalidInputBecomesReplacementCharacter) {
  const std::vector<ConversionCase> cases = {
      {"stray continuation", "a\x80z", L"a\uFFFDz"},
      {"truncated sequence at end", "a\xE4\xB8", L"a\uFFFD"},
      {"truncated sequence then ascii", "\xE4\xB8z", L"\uFFFDz"},
      {"overlong", "\xC0\xAF", L"\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", L"\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", L"\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", L"\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring wide;
    EXPECT_TRUE(StringUtil::Utf8ToWide(c.utf8.c_str(), wide));
    EXPECT_EQ(wide, c.wide);
  }
}

TEST(StringUtilTest, WideSurrogatesAreJoinedOrReplaced) {
  std::wstring pair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};
  EXPECT_EQ(StringUtil::WideToMbcs(pair, StringUtil::kCodePageUtf8), "\xF0\x9F\x98\x80");
  std::wstring lone = {L'a', static_cast<wchar_t>(0xDC00), static_cast<wchar_t>(0x110000)};
  EXPECT_EQ(StringUtil::WideToMbcs(lone, StringUtil::kCodePageUtf8), "a\xEF\xBF\xBD\xEF\xBF\xBD");
  // A pair in the wrong order, or a high surrogate at the very end, joins nothing.
  std::wstring reversed = {static_cast<wchar_t>(0xDE00), static_cast<wchar_t>(0xD83D)};
  EXPECT_EQ(StringUtil::WideToMbcs(reversed, StringUtil::kCodePageUtf8),
            "\xEF\xBF\xBD\xEF\xBF\xBD");
  std::wstring high_at_end = {L'a', static_cast<wchar_t>(0xD83D)};
  std::string narrow;
  EXPECT_TRUE(StringUtil::WideToUtf8(high_at_end.c_str(), narrow));
  EXPECT_EQ(narrow, "a\xEF\xBF\xBD");
}

TEST(StringUtilTest, NullTextFailsWithEmptyOutput) {
  std::wstring wide = L"stale";
  EXPECT_FALSE(StringUtil::Utf8ToWide(nullptr, wide));
  EXPECT_TRUE(wide.empty());
  std::string narrow = "stale";
  EXPECT_FALSE(StringUtil::WideToUtf8(nullptr, narrow));
  EXPECT_TRUE(narrow.empty());
}

TEST(StringUtilTest, CodePageConversionsTakeTheWholeLength) {
  std::string with_nul("a\0b", 3);
  std::wstring wide;
  EXPECT_TRUE(StringUtil::MbcsToWide(with_nul, wide, StringUtil::kCodePageUtf8));
  EXPECT_EQ(wide, std::wstring(L"a\0b", 3));
  std::string narrow;
  EXPECT_TRUE(StringUtil::WideToMbcs(wide, narrow, StringUtil::kCodePageAnsi));
  EXPECT_EQ(narrow, with_nul);
  // An unknown code page counts as unconvertible: empty output, still true.
  narrow = "stale";
  EXPECT_TRUE(StringUtil::WideToMbcs(L"abc", narrow, 936));
  EXPECT_TRUE(narrow.empty());
}

TEST(StringUtilTest, PrintfFormatsWideTextOfAnyLength) {
  EXPECT_EQ(StringUtil::Printf(L"%ls v%d.%02d", L"Launcher", 1, 5), L"Launcher v1.05");
  std::wstring long_text(5000, L'x');
  EXPECT_EQ(StringUtil::Printf(L"[%ls]", long_text.c_str()), L"[" + long_text + L"]");
  EXPECT_EQ(StringUtil::Printf(L"%ls", L""), L"");
  EXPECT_EQ(StringUtil::Printf(L"%s|%ls", "caf\xC3\xA9", L"\u4E2D"), L"caf\u00E9|\u4E2D");
}

TEST(StringUtilTest, SubstitutePlaceholderFillsOnlyTheExpectedPlaceholder) {
  struct Case {
    std::wstring format;
    std::wstring expected;
  };
  const std::vector<Case> cases = {
      {L"Version %ls ready", L"Version 1.2 ready"},
      {L"Version %s ready", L"Version 1.2 ready"},
      {L"%d files", L"1.2 files"},
      {L"%ls and %ls", L"1.2 and %ls"},
      {L"100%% done %ls", L"100%% done 1.2"},
      {L"%n%x%p %ls", L"%n%x%p 1.2"},
      {L"no placeholder %", L"no placeholder %"},
      {L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(StringUtil::SubstitutePlaceholder(c.format, L"1.2"), c.expected);
  }
}

TEST(StringUtilTest, TrimRight) {
  struct Case {
    std::wstring text;
    std::wstring expected;
  };
  const std::vector<Case> cases = {
      {L"name \t\r\n", L"name"},
      {L"name\x1E", L"name\x1E"},
      {L"name\x1F ", L"name\x1F"},
      {L"name\x1D", L"name"},
      {L" \t ", L""},
      {L"", L""},
      {L"  lead", L"  lead"},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(&StringUtil::TrimRight(text), &text);
    EXPECT_EQ(text, c.expected);
  }
}

TEST(StringUtilTest, SplitDropsEmptyPieces) {
  struct Case {
    std::wstring text;
    std::wstring delimiters;
    std::vector<std::wstring> expected;
  };
  const std::vector<Case> cases = {
      {L",,a,,b,c,,", L",", {L"a", L"b", L"c"}},
      {L"a;b c", L"; ", {L"a", L"b", L"c"}},
      {L"", L",", {}},
      {L",,,", L",", {}},
      {L"whole", L",", {L"whole"}},
      {L"a,b", L"", {L"a,b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringUtil::Split(c.text, c.delimiters), c.expected);
  }
}

TEST(StringUtilTest, ReplaceAll) {
  struct Case {
    std::wstring search;
    std::wstring replacement;
    std::wstring text;
    std::wstring expected;
    int count;
  };
  const std::vector<Case> cases = {
      {L"aa", L"b", L"aaa", L"ba", 1},
      {L"aa", L"aaaa", L"aaa", L"aaaaa", 1},
      {L"%1", L"value", L"%1-%1-%1", L"value-value-value", 3},
      {L"long", L"s", L"longlong.long", L"ss.s", 3},
      {L"ab", L"xy", L"abab", L"xyxy", 2},
      {L"x", L"", L"xaxbx", L"ab", 3},
      {L"", L"z", L"abc", L"abc", 0},
      {L"missing", L"z", L"abc", L"abc", 0},
      {L"abc", L"d", L"", L"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + L" / " + c.search);
    std::wstring text = c.text;
    EXPECT_EQ(StringUtil::ReplaceAll(c.search, c.replacement, text), c.count);
    EXPECT_EQ(text, c.expected);
    // The narrow twin behaves the same on the same (ASCII) text.
    std::string narrow = StringUtil::WideToMbcs(c.text, StringUtil::kCodePageUtf8);
    EXPECT_EQ(StringUtil::ReplaceAllNarrow(
                  StringUtil::WideToMbcs(c.search, StringUtil::kCodePageUtf8),
                  StringUtil::WideToMbcs(c.replacement, StringUtil::kCodePageUtf8), narrow),
              c.count);
    EXPECT_EQ(narrow, StringUtil::WideToMbcs(c.expected, StringUtil::kCodePageUtf8));
  }
}

TEST(StringUtilTest, NormalizeFilePath) {
  struct Case {
    std::wstring path;
    std::wstring expected;
  };
  const std::vector<Case> cases = {
      {L"a//b", L"a\\b"},
      {L"a/\\b", L"a\\b"},
      {L"a\\\\\\b", L"a\\\\b"},
      {L"a\\\\\\\\b", L"a\\\\b"},
      {L"themes/default/skin.xml", L"themes\\default\\skin.xml"},
      {L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(StringUtil::NormalizeFilePath(c.path), c.expected);
  }
}

}  // namespace
