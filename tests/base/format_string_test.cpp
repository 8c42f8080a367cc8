#include "base/format_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void AppendTo(std::string& target, const char* format, ...) {
  va_list args;
  va_start(args, format);
  base::AppendFormatV(format, args, target);
  va_end(args);
}

TEST(FormatStringTest, FormatsAndAppends) {
  EXPECT_EQ(base::FormatString("Failed to call function %s.", "load"),
            "Failed to call function load.");
  EXPECT_EQ(base::FormatString("%d/%lld %ls", -3, 1LL << 40, L"wide"), "-3/1099511627776 wide");
  EXPECT_EQ(base::FormatString("%ls", L"caf\u00e9"), "caf\xC3\xA9");
  std::string target = "head:";
  AppendTo(target, "%05d", 42);
  EXPECT_EQ(target, "head:00042");
}

TEST(FormatStringTest, OutputPastTheStackBufferIsAppendedWhole) {
  for (size_t length : {1023u, 1024u, 2000u, 70000u}) {
    SCOPED_TRACE(length);
    std::string piece(length, 'x');
    std::string target = ">";
    AppendTo(target, "%s", piece.c_str());
    EXPECT_EQ(target, ">" + piece);
  }
}

TEST(FormatStringTest, UnconvertibleArgumentLeavesTargetUnchanged) {
  // A lone surrogate has no multibyte form, so the formatter fails at every size.
  const wchar_t bad[] = {static_cast<wchar_t>(0xD800), 0};
  std::string target = "unchanged";
  AppendTo(target, "%ls", bad);
  EXPECT_EQ(target, "unchanged");
}

}  // namespace
