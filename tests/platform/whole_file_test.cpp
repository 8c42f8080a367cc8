/*
 * Checks that platform::ReadWholeFile returns complete contents for large, empty and binary files,
 * and that it returns false for a folder or a missing file while leaving the caller's string as it
 * was.
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/launcher/temp_dir.h"

namespace {

TEST(WholeFileTest, ReadsFilesAndRefusesWhatCannotBeRead) {
  TempDir folder;
  const std::string large(200 * 1024, 'x');  // more than one read's chunk
  folder.WriteFile("large.bin", large);
  folder.WriteFile("empty.bin", "");
  // The explicit length keeps the byte after the zero, where a plain literal would end.
  folder.WriteFile("sub/small.bin", std::string("a\0b", 3));
  const struct {
    std::string relative;
    bool read;
    std::string bytes;
  } cases[] = {{"large.bin", true, large},
               {"empty.bin", true, ""},
               {"sub/small.bin", true, std::string("a\0b", 3)},
               {"sub", false, "kept"},
               {"missing.bin", false, "kept"}};
  for (const auto& c : cases) {
    std::string bytes = "kept";
    EXPECT_EQ(platform::ReadWholeFile(folder.Sub(c.relative), bytes), c.read) << c.relative;
    EXPECT_EQ(bytes, c.bytes) << c.relative;
  }
}

}  // namespace
