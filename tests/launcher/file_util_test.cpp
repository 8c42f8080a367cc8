/*
 * Exercises the text and raw file helpers on real files in a temporary folder. Text goes out and
 * comes back through the narrow and wide functions, a failed read must leave the caller's string
 * as it was, and the descriptor-based reader must close its descriptor whatever the result.
 */
#include "launcher/file_util.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/launcher/temp_dir.h"

namespace {

using namespace std::string_literals;

TEST(FileUtilTest, TextFilesRoundTripBytesExactly) {
  TempDir dir;
  // The s suffix keeps the bytes after the NUL; a plain literal would end at "nul". The CRLF entry
  // would show any newline translation.
  const std::string kContents[] = {"", "line\r\nline\n", "nul\0inside"s, std::string(200000, 'x')};
  for (const std::string& content : kContents) {
    ASSERT_TRUE(WriteTextFileA(dir.Sub("f.txt"), content));
    // Old text in the string shows that a read replaces it instead of appending, even when the
    // file is empty.
    std::string read = "stale";
    ASSERT_TRUE(ReadTextFileA(dir.Sub("f.txt"), read));
    EXPECT_EQ(read, content);
    // The wide twins reach the same file, through a backslash path.
    std::string wideRead;
    ASSERT_TRUE(ReadTextFileW(dir.path().wstring() + L"\\f.txt", wideRead));
    EXPECT_EQ(wideRead, content);
  }
  ASSERT_TRUE(WriteTextFileW(dir.path().wstring() + L"\\w\u00e9.txt", "wide"));
  std::string read;
  ASSERT_TRUE(ReadTextFileA(dir.Sub("w\xC3\xA9.txt"), read));
  EXPECT_EQ(read, "wide");
}

TEST(FileUtilTest, FailuresLeaveTheOutputAlone) {
  TempDir dir;
  std::string out = "kept";
  EXPECT_FALSE(ReadTextFileA(dir.Sub("missing.txt"), out));
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(WriteTextFileA(dir.Sub("no/folder/f.txt"), "x"));
  // A folder opens but cannot be read.
  EXPECT_FALSE(ReadTextFileA(dir.path().string(), out));
}

TEST(FileUtilTest, WriteFailureIsReported) {
  // /dev/full accepts the open and refuses every byte.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  EXPECT_FALSE(WriteTextFileA("/dev/full", std::string(100000, 'x')));
}

TEST(FileUtilTest, ReadFileToBuffer) {
  TempDir dir;
  dir.WriteFile("data.bin", "0123456789");
  const struct {
    int64_t count;
    bool ok;
  } kCases[] = {{10, true}, {4, true}, {0, true}, {11, false}, {-1, false}};
  for (const auto& c : kCases) {
    const int fd = open(dir.Sub("data.bin").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // No valid length is negative, so -5 shows whether the call wrote to it. The file has ten
    // bytes: 4 returns a prefix, 0 still returns a buffer, and 11 returns null.
    int64_t length = -5;
    const auto buffer = ReadFileToBuffer(fd, c.count, &length);
    EXPECT_EQ(buffer != nullptr, c.ok) << c.count;
    if (c.ok) {
      EXPECT_EQ(length, c.count);
      EXPECT_EQ(std::memcmp(buffer.get(), "0123456789", static_cast<size_t>(c.count)), 0);
    } else {
      EXPECT_EQ(length, -5);
    }
    // The descriptor is closed in every case.
    EXPECT_EQ(fcntl(fd, F_GETFD), -1) << c.count;
  }
  const int fd = open(dir.Sub("data.bin").c_str(), O_RDONLY);
  // The length pointer is optional. The call closes the descriptor, so the test does not.
  EXPECT_NE(ReadFileToBuffer(fd, 3, nullptr), nullptr);
}

}  // namespace
