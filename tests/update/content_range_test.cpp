/*
 * Runs ParseContentRange over a table of header values and checks the byte range and file size it
 * returns, with -1 for what could not be read.
 */
#include "update/content_range.h"

#include <gtest/gtest.h>

namespace {

TEST(ContentRangeTest, ReadsTheRangeAndTheFileSizeWithBounds) {
  struct Case {
    const char* value;
    int64_t first, last, fileSize;
  };
  // Range and size are judged apart: 9223372036854775808 is one above INT64_MAX, so that range
  // becomes -1 while the size stays 4, and an oversized total loses only the size.
  const Case cases[] = {
      {"bytes 0-99/150", 0, 99, 150},
      {"bytes 100-149/150", 100, 149, 150},
      {"bytes 0-3/*", 0, 3, -1},
      {"bytes */4", -1, -1, 4},
      {"bytes 0-9223372036854775807/9223372036854775807", 0, INT64_MAX, INT64_MAX},
      {"bytes 0-9223372036854775808/4", -1, -1, 4},
      {"bytes 0-1/99999999999999999999", 0, 1, -1},
      {"bytes 5-4/10", -1, -1, 10},
      {"bytes -1-4/10", -1, -1, 10},
      {"bytes 5-/10", -1, -1, 10},
      {"bytes 5-6", -1, -1, -1},
      {"items 0-1/2", -1, -1, -1},
      {"", -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const ContentRange range = ParseContentRange(c.value);
    EXPECT_EQ(range.first, c.first);
    EXPECT_EQ(range.last, c.last);
    EXPECT_EQ(range.fileSize, c.fileSize);
  }
}

}  // namespace
