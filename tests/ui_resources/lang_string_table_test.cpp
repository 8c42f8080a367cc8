/*
 * Feeds language text to the table from memory and from temporary files, then checks what the wide
 * and UTF-8 lookups return for it. The table is one process-wide instance, so its contents outlive
 * a test, and each test loads its own text before it looks anything up. A load replaces the
 * earlier texts and overrides, which is why the tests need no cleanup of the table.
 */
#include "ui/resources/lang_string_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "tests/launcher/temp_dir.h"

namespace ui {
namespace {

using namespace std::string_literals;

class LangStringTableTest : public ::testing::Test {
 protected:
  LangStringTable& table_ = LangStringTable::GetInstance();
  void Load(const std::string& content) {
    ASSERT_TRUE(table_.LoadFromMemory(content.data(), content.size()));
  }
  TempDir dir_;
};

TEST_F(LangStringTableTest, ParsesOnlyLinesOfAKeyAndAText) {
  // The s suffix makes a std::string of the full literal; taken as a plain C string it would end
  // at the NUL before STRING_L.
  Load(
      "; comment line\r\n"
      "STRING_A = Alpha\r\n"
      "STRING_B=Beta\n"
      "   STRING_C   =\t  Gamma  \t\n"
      "STRING_D == Delta\n"
      "STRING_E = x = y\n"
      "STRING_F =\n"
      "= no key\n"
      ";STRING_G = commented\n"
      "STRING;H = semicolon inside\n"
      "STRING_I = first\n"
      "STRING_I = second\n"
      "STRING_J = 100% of %ls\n"
      "\n\n"
      "STRING_K = before nul\0STRING_L = after nul"s);
  // An id that is not in the table reads as empty, so an empty text here stands for a dropped line
  // or one without a text. Two equals signs in a row count as one separator (STRING_D), but a
  // third part drops the line (STRING_E), and so does a semicolon in the key. The last of two
  // equal keys wins, and a NUL ends a line as a line feed does.
  const std::pair<const wchar_t*, const wchar_t*> expected[] = {
      {L"STRING_A", L"Alpha"},
      {L"STRING_B", L"Beta"},
      {L"STRING_C", L"Gamma"},
      {L"STRING_D", L"Delta"},
      {L"STRING_E", L""},
      {L"STRING_F", L""},
      {L";STRING_G", L""},
      {L"STRING;H", L""},
      {L"STRING_I", L"second"},
      {L"STRING_J", L"100% of %ls"},
      {L"STRING_K", L"before nul"},
      {L"STRING_L", L"after nul"},
      {L"", L""},
  };
  for (const auto& [id, text] : expected) EXPECT_EQ(table_.GetText(id), text) << id;
}

TEST_F(LangStringTableTest, TurnsEscapedLineBreaksIntoRealOnes) {
  // The doubled backslashes leave a backslash and a letter in the loaded text; only the final line
  // feed ends the line.
  Load("STRING_MSG = line one\\nline two\\r\\nend\n");
  EXPECT_EQ(table_.GetText(L"STRING_MSG"), L"line one\nline two\r\nend");
  EXPECT_EQ(table_.GetTextUtf8("STRING_MSG"), "line one\nline two\r\nend");
}

TEST_F(LangStringTableTest, ConvertsUtf8BothWays) {
  // The literal is split after \xFF because the hex escape would otherwise take in the following
  // b.
  Load(
      "STRING_START = \xE5\x90\xAF\xE5\x8A\xA8\nSTRING_BAD = a\xFF"
      "b\n");
  EXPECT_EQ(table_.GetText(L"STRING_START"), L"\u542F\u52A8");
  EXPECT_EQ(table_.GetTextUtf8("STRING_START"), "\xE5\x90\xAF\xE5\x8A\xA8");
  EXPECT_EQ(table_.GetText(L"STRING_BAD"), L"a\uFFFDb");
  EXPECT_EQ(table_.GetTextUtf8("STRING_MISSING"), "");
  EXPECT_EQ(table_.GetTextUtf8(""), "");
}

TEST_F(LangStringTableTest, OverridesReplaceOnlyTextsTheFileHas) {
  Load("STRING_TITLE = Launcher\n");
  table_.SetOverride(L"STRING_TITLE", L"Channel title");
  table_.SetOverride(L"STRING_ONLY_OVERRIDE", L"never shown");
  EXPECT_EQ(table_.GetText(L"STRING_TITLE"), L"Channel title");
  EXPECT_EQ(table_.GetText(L"STRING_ONLY_OVERRIDE"), L"");
  // A new load drops the overrides too.
  Load("STRING_TITLE = Launcher\n");
  EXPECT_EQ(table_.GetText(L"STRING_TITLE"), L"Launcher");
}

TEST_F(LangStringTableTest, ReadsFilesInPiecesOfAtMost4095Bytes) {
  // The 5000-byte line splits after 4095 bytes; the second piece is a line of its own.
  const std::string first = "STRING_LONG = " + std::string(4095 - 14, 'a');
  // The key and its separator take 14 bytes, so the first piece is exactly 4095 bytes and this one
  // the remaining 905, of which 891 are b.
  const std::string second = "STRING_TAIL = " + std::string(5000 - 4095 - 14, 'b');
  dir_.WriteFile("en.ini", "\xEF\xBB\xBFSTRING_BOM = kept\n; comment\r\n" + first + second +
                               "\r\nSTRING_X = x\n");
  const std::string path = dir_.Sub("en.ini");
  ASSERT_TRUE(table_.LoadFromFile(std::wstring(path.begin(), path.end())));
  EXPECT_EQ(table_.GetText(L"STRING_LONG"), std::wstring(4095 - 14, L'a'));
  EXPECT_EQ(table_.GetText(L"STRING_TAIL"), std::wstring(5000 - 4095 - 14, L'b'));
  EXPECT_EQ(table_.GetText(L"STRING_X"), L"x");
  // The byte-order mark stays in front of the first key.
  EXPECT_EQ(table_.GetText(L"STRING_BOM"), L"");
  EXPECT_EQ(table_.GetText(L"\uFEFFSTRING_BOM"), L"kept");
}

TEST_F(LangStringTableTest, AFileThatCannotBeOpenedLeavesTheTableEmpty) {
  Load("STRING_A = Alpha\n");
  table_.SetOverride(L"STRING_A", L"Override");
  const std::string missing = dir_.Sub("missing.ini");
  EXPECT_FALSE(table_.LoadFromFile(std::wstring(missing.begin(), missing.end())));
  EXPECT_EQ(table_.GetText(L"STRING_A"), L"");
}

// The worker thread reads texts while the UI thread reloads the language: every text it sees
// is one of the two complete versions.
TEST_F(LangStringTableTest, ReloadsNeverRaceReaders) {
  const std::string english = "STRING_A = Alpha\nSTRING_B = Beta\n";
  const std::string german = "STRING_A = Alfa\nSTRING_B = Beta2\n";
  Load(english);
  std::atomic<bool> done{false};
  std::atomic<int> unexpected{0};
  std::thread reader([&] {
    while (!done.load()) {
      const std::wstring a = table_.GetText(L"STRING_A");
      // Empty is accepted as well, so what counts as unexpected is a torn or mixed text.
      if (a != L"Alpha" && a != L"Alfa" && !a.empty()) ++unexpected;
      const std::string b = table_.GetTextUtf8("STRING_B");
      if (b != "Beta" && b != "Beta2" && !b.empty()) ++unexpected;
    }
  });
  for (int i = 0; i < 2000; ++i) {
    Load(i % 2 ? english : german);
    // The override repeats the text just loaded, so STRING_A has no third value for the reader to
    // see.
    table_.SetOverride(L"STRING_A", i % 2 ? L"Alpha" : L"Alfa");
  }
  done = true;
  reader.join();
  EXPECT_EQ(unexpected.load(), 0);
}

}  // namespace
}  // namespace ui
