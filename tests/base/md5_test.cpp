/*
 * Tests the incremental Md5Context and the functions that digest files. Fixed digests and a second
 * implementation, SystemMd5, supply expected values, so the code is not only compared with itself.
 * Md5OfText is the one-shot path of Update, Finish and HexDigest, against which the piecewise
 * updates are measured. File tests create their input in a TempDir.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "base/file_digest.h"
#include "base/md5_context.h"
#include "tests/launcher/system_md5.h"
#include "tests/launcher/temp_dir.h"

namespace {

std::string Md5OfText(const std::string& text) {
  Md5Context md5;
  md5.Update(text.data(), text.size());
  md5.Finish();
  return md5.HexDigest();
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated; the cast keeps
// the low eight bits of each number.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(generator());
  return bytes;
}

TEST(Md5ContextTest, MatchesPublishedTestSuite) {
  const struct {
    const char* message;
    const char* digest;
  } kCases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Md5OfText(c.message), c.digest) << c.message;
}

TEST(Md5ContextTest, PiecewiseUpdatesEqualOneUpdate) {
  // Lengths around the block and padding boundaries, fed in pieces of many sizes.
  const std::string data = RandomBytes(1000, 7);
  // MD5 works on 64-byte blocks and appends a marker byte and an 8-byte length, so 55 bytes still
  // fit in one block (55 + 1 + 8 = 64) and 56 need a second. 119 and 120 are the same edge one
  // block later.
  for (size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u}) {
    const std::string message = data.substr(0, length);
    const std::string whole = Md5OfText(message);
    for (size_t piece : {1u, 3u, 63u, 64u, 65u, 200u}) {
      Md5Context md5;
      for (size_t at = 0; at < message.size(); at += piece) {
        // The last piece is cut to what is left: length 65 with piece 63 feeds 63 and then 2
        // bytes, the second crossing the block boundary.
        md5.Update(message.data() + at, std::min(piece, message.size() - at));
      }
      md5.Finish();
      EXPECT_EQ(md5.HexDigest(), whole) << "length " << length << " piece " << piece;
    }
  }
}

TEST(Md5ContextTest, FinishLeavesTheStateOpenForMoreBytes) {
  Md5Context md5;
  md5.Update("ab", 2);
  md5.Finish();
  EXPECT_TRUE(md5.IsFinished());
  EXPECT_EQ(md5.HexDigest(), Md5OfText("ab"));
  // The final digest is that of abc, so padding from the first Finish must not stay in the running
  // state.
  md5.Update("c", 1);
  EXPECT_FALSE(md5.IsFinished());
  md5.Finish();
  EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(FileDigestTest, MatchesMd5sumOnRandomFiles) {
  TempDir dir;
  // Sizes around the block size and the reader's 1 MiB pieces.
  const size_t kSizes[] = {0, 1, 63, 64, 65, 1024, (1u << 20) - 1, 1u << 20, (3u << 20) + 17};
  for (size_t size : kSizes) {
    const std::string path = dir.Sub("random_" + std::to_string(size));
    dir.WriteFile("random_" + std::to_string(size), RandomBytes(size, static_cast<unsigned>(size)));
    std::string digest;
    int64_t byteCount = -1;
    ASSERT_TRUE(Md5OfFile(path, digest, byteCount)) << size;
    EXPECT_EQ(digest, SystemMd5(path)) << size;
    EXPECT_EQ(byteCount, static_cast<int64_t>(size));
  }
}

TEST(FileDigestTest, SparseFileBeyondFourGibibytes) {
  TempDir dir;
  const std::string path = dir.Sub("sparse.bin");
  const int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  const int64_t kSize = (int64_t{1} << 32) + 4097;
  // Sets the length without writing data, so the file takes little disk space where the file
  // system supports holes. A byte count kept in 32 bits would wrap to 4097.
  ASSERT_EQ(ftruncate(fd, kSize), 0);
  // A few marks at the 31- and 32-bit boundaries so the content is not all zeros.
  for (int64_t at : {int64_t{0}, (int64_t{1} << 31) - 3, (int64_t{1} << 32) - 5, kSize - 9}) {
    // Each marker is 8 bytes, so the one at 2^31 - 3 has three bytes before the boundary and five
    // after it.
    ASSERT_EQ(pwrite(fd, "marker!!", 8, at), 8);
  }
  close(fd);

  std::string digest;
  int64_t byteCount = 0;
  ASSERT_TRUE(Md5OfFile(path, digest, byteCount));
  EXPECT_EQ(byteCount, kSize);
  EXPECT_EQ(digest, SystemMd5(path));
}

// The comparison is exact, so the right digest in upper case does not match. On a mismatch the
// real digest and size are still handed back; for a missing file the outputs are reset to empty
// and zero.
TEST(FileDigestTest, CheckFileMd5) {
  TempDir dir;
  dir.WriteFile("abc.txt", "abc");
  const std::string lower = "900150983cd24fb0d6963f7d28e17f72";
  const std::string upper = "900150983CD24FB0D6963F7D28E17F72";
  const struct {
    std::string file;
    std::string expected;
    bool match;
    std::string digest;
    int64_t byteCount;
  } kCases[] = {
      {"abc.txt", lower, true, lower, 3},
      {"abc.txt", upper, false, lower, 3},
      {"abc.txt", "d41d8cd98f00b204e9800998ecf8427e", false, lower, 3},
      {"missing.txt", lower, false, "", 0},
  };
  for (const auto& c : kCases) {
    std::string digest = "stale";
    int64_t byteCount = 99;
    EXPECT_EQ(CheckFileMd5(dir.Sub(c.file), c.expected, digest, byteCount), c.match);
    EXPECT_EQ(digest, c.digest);
    EXPECT_EQ(byteCount, c.byteCount);
  }
}

TEST(FileDigestTest, ReadErrorIsNotReportedAsADigest) {
  // A folder opens as a stream on Linux but every read fails.
  TempDir dir;
  std::string digest;
  int64_t byteCount = 0;
  EXPECT_FALSE(Md5OfFile(dir.path().string(), digest, byteCount));
  EXPECT_EQ(digest, "");
}

TEST(FileDigestTest, BackslashPathsReachTheFile) {
  TempDir dir;
  dir.WriteFile("sub/abc.txt", "abc");
  std::string digest;
  int64_t byteCount = 0;
  // On Linux a backslash is an ordinary file name character, so this succeeds only if the path is
  // converted before opening.
  EXPECT_TRUE(Md5OfFile(dir.path().string() + "\\sub\\abc.txt", digest, byteCount));
  EXPECT_EQ(digest, "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
