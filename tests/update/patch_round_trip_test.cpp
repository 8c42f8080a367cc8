// Patches written by the patch writer and applied both ways give back the new file.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/update/patch_test_folder.h"
#include "tools/patch_writer/patch_writer.h"
#include "update/patch_applier.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
               bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

struct RoundTripCase {
  std::string name;
  Bytes old_file;
  Bytes new_file;
};

std::vector<RoundTripCase> RoundTripCases() {
  const Bytes old_file = RandomBytes(64 * 1024, 1);
  Bytes changed = old_file;
  for (std::size_t i = 1000; i < 1100; ++i) changed[i] ^= 0x5a;
  changed[40000] = static_cast<std::uint8_t>(changed[40000] + 1);
  return {
      {"SameSize", old_file, changed},
      {"Growth", old_file,
       Concat({Slice(old_file, 0, 30000), RandomBytes(5000, 2), Slice(old_file, 30000, 65536),
               RandomBytes(777, 3)})},
      {"Shrink", old_file, Concat({Slice(old_file, 0, 20000), Slice(old_file, 30000, 60000)})},
      {"EmptyOld", {}, RandomBytes(3000, 4)},
      {"EmptyNew", old_file, {}},
      {"BothEmpty", {}, {}},
      {"OneByte", {7}, {9}},
      {"NegativeSeeks", old_file,
       Concat({Slice(old_file, 40000, 65536), RandomBytes(10, 5), Slice(old_file, 0, 40000)})},
      {"RepeatedRun", old_file,
       Concat({Slice(old_file, 0, 9000), Slice(old_file, 0, 9000), Slice(old_file, 100, 9000)})},
  };
}

enum class Mode { kInMemory, kStreamed };

class PatchRoundTripTest : public testing::TestWithParam<Mode> {
 protected:
  // Writes old file and patch, applies the patch and returns the new file that results.
  Bytes Apply(const RoundTripCase& round_trip) {
    folder_.Write("old.bin", round_trip.old_file);
    folder_.Write("new.bin", round_trip.new_file);
    EXPECT_EQ("", patch_writer::PatchWriter::WritePatchFile(
                      folder_.File("old.bin"), folder_.File("new.bin"), folder_.File("p.patch")));
    if (GetParam() == Mode::kInMemory) {
      EXPECT_EQ(0, ApplyPatchInMemoryA(folder_.File("old.bin"), folder_.File("out.bin"),
                                       folder_.File("p.patch")));
    } else {
      int status = 99;
      EXPECT_EQ(0, ApplyPatchStreamedA(folder_.File("old.bin"), folder_.File("out.bin"),
                                       folder_.File("p.patch"), status));
      EXPECT_EQ(0, status);
    }
    return folder_.Read("out.bin");
  }

  PatchTestFolder folder_;
};

TEST_P(PatchRoundTripTest, GivesBackTheNewFile) {
  for (const RoundTripCase& round_trip : RoundTripCases()) {
    SCOPED_TRACE(round_trip.name);
    EXPECT_EQ(round_trip.new_file, Apply(round_trip));
  }
}

TEST_P(PatchRoundTripTest, ReplacesAnExistingNewFile) {
  folder_.Write("out.bin", RandomBytes(100000, 6));
  const RoundTripCase shrink{"Short", RandomBytes(500, 7), RandomBytes(300, 8)};
  EXPECT_EQ(shrink.new_file, Apply(shrink));
}

INSTANTIATE_TEST_SUITE_P(BothWays, PatchRoundTripTest,
                         testing::Values(Mode::kInMemory, Mode::kStreamed),
                         [](const testing::TestParamInfo<Mode>& info) {
                           return info.param == Mode::kInMemory ? "InMemory" : "Streamed";
                         });

TEST(PatchWriterTest, ReusesTheOldFile) {
  PatchTestFolder folder;
  const RoundTripCase same_size = RoundTripCases().front();
  folder.Write("old.bin", same_size.old_file);
  folder.Write("new.bin", same_size.new_file);
  ASSERT_EQ("", patch_writer::PatchWriter::WritePatchFile(
                    folder.File("old.bin"), folder.File("new.bin"), folder.File("p.patch")));
  // Random data does not compress: a small patch means the old bytes were matched.
  EXPECT_LT(folder.Read("p.patch").size(), same_size.new_file.size() / 8);
}

TEST(PatchWideTwinsTest, TakeWidePathsWithBackslashesAndNonAsciiNames) {
  PatchTestFolder folder;
  const Bytes old_file = RandomBytes(20000, 9);
  const Bytes new_file = Concat({Slice(old_file, 5000, 20000), RandomBytes(100, 10)});
  folder.Write("旧.bin", old_file);
  folder.Write("new.bin", new_file);
  ASSERT_EQ("", patch_writer::PatchWriter::WritePatchFile(
                    folder.File("旧.bin"), folder.File("new.bin"), folder.File("补丁.patch")));
  const std::string base = folder.File("");
  const std::wstring wide_base(base.begin(), base.end());  // the temp folder is ASCII
  EXPECT_EQ(0, ApplyPatchInMemoryW(wide_base + L"\\旧.bin", wide_base + L"\\内存.bin",
                                   wide_base + L"\\补丁.patch"));
  EXPECT_EQ(new_file, folder.Read("内存.bin"));
  int status = 99;
  EXPECT_EQ(0, ApplyPatchStreamedW(wide_base + L"\\旧.bin", wide_base + L"\\流.bin",
                                   wide_base + L"\\补丁.patch", status));
  EXPECT_EQ(0, status);
  EXPECT_EQ(new_file, folder.Read("流.bin"));
}

TEST(PatchWideTwinsTest, PathThatIsNotUnicodeNamesNoFile) {
  int status = 0;
  const std::wstring bad(1, static_cast<wchar_t>(0xD800));
  EXPECT_EQ(-1, ApplyPatchStreamedW(bad, bad, bad, status));
  EXPECT_NE(0, status);
  EXPECT_EQ(-1, ApplyPatchInMemoryW(bad, bad, bad));
}

}  // namespace
