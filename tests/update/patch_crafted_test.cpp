// Crafted patches and containers fail cleanly with the documented codes and messages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/update/patch_test_bytes.h"
#include "tests/update/patch_test_folder.h"
#include "tools/patch_writer/patch_writer.h"
#include "update/patch_applier.h"
#include "update/patch_container.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kOld = {10, 20, 30, 40, 50, 60, 70, 80};
// One diff byte for each byte of kOld, so a single step {8, 0, 0} makes a complete new file of
// size 8.
const Bytes kOnes(8, 1);

// A packing failure is recorded by the expectation but does not stop the test, which then goes on
// with whatever the container holds.
Bytes Pack(const Bytes& patch) {
  Bytes container;
  EXPECT_TRUE(patch_writer::PatchWriter::Pack(patch, &container));
  return container;
}

// Takes the patch by value, so one good patch can serve many cases. Header numbers are eight
// bytes, low byte first, with the sign in the top bit of the last: {24, 0, 0, 0, 0, 0, 0, 0x80} is
// -24 and {0xe8, 3, 0, ...} is 1000.
Bytes WithHeaderNumber(Bytes patch, std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
  SetNumberBytes(patch, offset, bytes);
  return patch;
}

// One broken patch with the answers expected from both ways. The in-memory result is not listed
// because it is -1 for each case; streamed is the return code of the streamed way and status the
// value it hands back beside it.
struct CraftedCase {
  std::string name;
  Bytes patch;         // inflated
  std::string reason;  // of the in-memory way; "%p" stands for the patch path
  int streamed;
  int status;
};

std::vector<CraftedCase> CraftedCases() {
  const Bytes good = CraftPatch(8, {{8, 0, 0}}, kOnes, {});
  const std::string corrupt_step = "Corrupt patch\nbapatch failed:";
  // The step failures share -12, and status tells them apart. ControlBlockEndsEarly makes 4 of 8
  // bytes and finds no second step (-1); ExtraPastNewSize would reach 4 + 5 = 9 of 8 (-4);
  // DiffBlockRunsOut has 3 bytes where 8 are due (-3). The block start cases name the position
  // sought: 32 header bytes + 1000 = 1032 for the diff block, and 32 + 24 control bytes + 1000 =
  // 1056 for the extra block.
  return {
      {"ControlBlockEndsEarly", CraftPatch(8, {{4, 0, 0}}, Bytes(4, 1), {}), corrupt_step, -12, -1},
      {"NegativeDiffLength", CraftPatch(8, {{-4, 0, 0}}, kOnes, {}), corrupt_step, -12, -2},
      {"NegativeExtraLength", CraftPatch(8, {{0, -4, 0}}, {}, kOnes), corrupt_step, -12, -2},
      {"DiffPastNewSize", CraftPatch(8, {{9, 0, 0}}, Bytes(9, 1), {}), corrupt_step, -12, -2},
      {"HugeDiffLength", CraftPatch(8, {{2147483647, 0, 0}}, kOnes, {}), corrupt_step, -12, -2},
      {"ExtraPastNewSize", CraftPatch(8, {{4, 5, 0}}, Bytes(4, 1), Bytes(5, 2)), corrupt_step, -12,
       -4},
      {"DiffBlockRunsOut", CraftPatch(8, {{8, 0, 0}}, Bytes(3, 1), {}), corrupt_step, -12, -3},
      {"ExtraBlockRunsOut", CraftPatch(8, {{0, 8, 0}}, {}, Bytes(3, 2)), corrupt_step, -12, -5},
      {"ManyEmptySteps", CraftPatch(8, {{0, 0, 5}, {0, 0, -5}, {0, 0, 1}}, {}, {}), corrupt_step,
       -12, -1},
      {"NegativeControlLength", WithHeaderNumber(good, 8, {24, 0, 0, 0, 0, 0, 0, 0x80}),
       "Corrupt patch\n", -2, 0},
      {"NegativeDiffLengthInHeader", WithHeaderNumber(good, 16, {8, 0, 0, 0, 0, 0, 0, 0x80}),
       "Corrupt patch\n", -2, 0},
      {"NegativeNewSize", WithHeaderNumber(good, 24, {8, 0, 0, 0, 0, 0, 0, 0x80}),
       "Corrupt patch\n", -2, 0},
      {"NewSizeBeyond31Bits", WithHeaderNumber(good, 24, {0, 0, 0, 0x80, 0, 0, 0, 0}),
       "Corrupt patch\n", -2, 0},
      {"NegatedSmallestNumber", WithHeaderNumber(good, 24, {0, 0, 0, 0x80, 0, 0, 0, 0x80}),
       "Corrupt patch\n", -2, 0},
      {"WrongMagic", WithHeaderNumber(good, 0, {'B', 'S', 'D', 'I', 'F', 'F', '4', '0'}),
       "Corrupt patch\n", -2, 0},
      {"ShorterThanHeader", Bytes(good.begin(), good.begin() + 31), "fread(%p)", -2, 0},
      {"DiffStartBeyondPatch", WithHeaderNumber(good, 8, {0xe8, 3, 0, 0, 0, 0, 0, 0}),
       "fseeko(patchfile, 1032)bapatch failed:", -8, 0},
      {"ExtraStartBeyondPatch", WithHeaderNumber(good, 16, {0xe8, 3, 0, 0, 0, 0, 0, 0}),
       "fseeko(patchfile, 1056)bapatch failed:", -9, 0},
  };
}

// What both ways answer for one set of files.
struct Outcome {
  int in_memory = 0;
  std::string reason;
  int streamed = 0;
  int status = 0;
  // Compares all four fields, so a single EXPECT_EQ checks both ways at once.
  bool operator==(const Outcome&) const = default;
};

// Lets a failed EXPECT_EQ print the outcome in words; GoogleTest picks this operator up for its
// messages.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << "in memory " << outcome.in_memory << " giving \"" << outcome.reason
             << "\", streamed " << outcome.streamed << " with status " << outcome.status;
}

// Runs the in-memory way first and the streamed way second on the same three paths, and gathers
// what each answered.
Outcome ApplyBothWays(const std::string& old_path, const std::string& new_path,
                      const std::string& patch_path) {
  Outcome outcome;
  // The reason is handed back, never printed: standard output may carry a protocol.
  testing::internal::CaptureStdout();
  outcome.in_memory = ApplyPatchInMemoryA(old_path, new_path, patch_path, &outcome.reason);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // The in-memory way creates the new file only once the patch has been applied.
  if (outcome.in_memory != 0) {
    // Has to be checked before the streamed call, which is given the same path and would blur
    // which way left a file.
    EXPECT_FALSE(std::filesystem::exists(new_path));
  }
  // A value no case expects, so a streamed call that left status unset would show up as 99 instead
  // of passing for 0.
  outcome.status = 99;
  outcome.streamed = ApplyPatchStreamedA(old_path, new_path, patch_path, outcome.status);
  return outcome;
}

// Replaces the first "%p" only; a text without one comes back unchanged. The path is known only
// once the test has made its folder, so the table cannot hold it.
std::string Substitute(std::string text, const std::string& patch_path) {
  if (const auto at = text.find("%p"); at != std::string::npos) text.replace(at, 2, patch_path);
  return text;
}

TEST(PatchCraftedTest, FailsCleanlyBothWays) {
  for (const CraftedCase& crafted : CraftedCases()) {
    SCOPED_TRACE(crafted.name);
    PatchTestFolder folder;
    folder.Write("old.bin", kOld);
    folder.Write("p.patch", Pack(crafted.patch));
    const Outcome expected{-1, Substitute(crafted.reason, folder.File("p.patch")), crafted.streamed,
                           crafted.status};
    EXPECT_EQ(expected, ApplyBothWays(folder.File("old.bin"), folder.File("new.bin"),
                                      folder.File("p.patch")));
  }
}

struct ContainerCase {
  std::string name;
  Bytes file;
  int result;
};

// A container is a four-byte raw size, a four-byte packed size and the packed bytes from offset 8.
// Ending inside the first gives -2, inside the second -4 and inside the packed bytes -6. Data that
// does not unpack to exactly the declared raw size gives -7, whether the size or the stream is
// wrong.
std::vector<ContainerCase> ContainerCases() {
  const Bytes patch = CraftPatch(8, {{8, 0, 0}}, kOnes, {});
  const Bytes container = Pack(patch);
  auto with_raw_size = [&](std::uint32_t raw) {
    Bytes changed = container;
    // Writes the raw size low byte first over the first four bytes, leaving the packed size and
    // the stream as they were.
    for (int i = 0; i < 4; ++i) changed[i] = static_cast<std::uint8_t>(raw >> (8 * i));
    return changed;
  };
  // Offset 12 is past both sizes and four bytes into the packed stream, so the lengths still agree
  // and only unpacking can notice.
  Bytes flipped = container;
  flipped[12] ^= 0xff;
  Bytes bad_checksum = container;
  bad_checksum.back() ^= 0x01;
  Bytes trailing = container;
  trailing.push_back(0);  // not counted in the packed size
  const auto raw = static_cast<std::uint32_t>(patch.size());
  return {
      {"Empty", {}, -2},
      {"ShortRawSize", Bytes(container.begin(), container.begin() + 3), -2},
      {"NoPackedSize", Bytes(container.begin(), container.begin() + 4), -4},
      {"ShortPackedSize", Bytes(container.begin(), container.begin() + 7), -4},
      {"PackedBytesMissing", Bytes(container.begin(), container.begin() + 8), -6},
      {"PackedBytesTruncated", Bytes(container.begin(), container.end() - 1), -6},
      {"RawSizeTooSmall", with_raw_size(raw - 1), -7},
      {"RawSizeTooSmallBeyondSlack", with_raw_size(raw / 2), -7},
      {"RawSizeTooLarge", with_raw_size(raw + 1), -7},
      {"RawSizeImpossibleForPackedSize", with_raw_size(0xffffffffu), -7},
      {"CorruptStream", flipped, -7},
      {"WrongChecksum", bad_checksum, -7},
      {"BytesAfterPackedData", trailing, 1},
      {"Intact", container, 1},
  };
}

// Reads each container directly for its own code, then applies the unreadable ones to see that
// both ways turn any such code into a plain -1.
TEST(PatchContainerTest, ReadGivesItsCodeAndTheApplicationsFail) {
  for (const ContainerCase& container : ContainerCases()) {
    SCOPED_TRACE(container.name);
    PatchTestFolder folder;
    folder.Write("p.patch", container.file);
    const int fd = open(folder.File("p.patch").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    Bytes patch;
    std::int64_t length = -1;
    EXPECT_EQ(container.result, ReadPatchContainer(fd, patch, length));
    close(fd);
    // Readable containers end here: the unpacked bytes must equal the original patch, also when an
    // uncounted byte follows the packed data.
    if (container.result == 1) {
      EXPECT_EQ(CraftPatch(8, {{8, 0, 0}}, kOnes, {}), patch);
      EXPECT_EQ(static_cast<std::int64_t>(patch.size()), length);
      continue;
    }
    folder.Write("old.bin", kOld);
    // The reason stays empty and status is 0, unlike a patch that unpacks but is malformed, which
    // fills the reason.
    EXPECT_EQ(
        (Outcome{-1, "", -1, 0}),
        ApplyBothWays(folder.File("old.bin"), folder.File("new.bin"), folder.File("p.patch")));
    EXPECT_FALSE(folder.Exists("new.bin"));
  }
}

TEST(PatchContainerTest, ReadErrorIsReported) {
  PatchTestFolder folder;
  // A directory can be opened for reading, but read() on it fails. That gives a true read error
  // (-1) rather than the short read of an empty file (-2).
  const int fd = open(folder.File("").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  Bytes patch;
  std::int64_t length = 0;
  EXPECT_EQ(-1, ReadPatchContainer(fd, patch, length));
  close(fd);
}

// Starts each test with a good old file and a good patch in a fresh folder, so the one path a test
// spoils is the only cause of its failure.
class PatchFileFailureTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("old.bin", kOld);
    folder_.Write("p.patch", Pack(CraftPatch(8, {{8, 0, 0}}, kOnes, {})));
  }
  PatchTestFolder folder_;
};

TEST_F(PatchFileFailureTest, MissingPatchFile) {
  // The streamed way passes the system's error number on in status, here ENOENT, while the
  // in-memory reason stays empty.
  EXPECT_EQ(
      (Outcome{-1, "", -1, ENOENT}),
      ApplyBothWays(folder_.File("old.bin"), folder_.File("new.bin"), folder_.File("none.patch")));
}

TEST_F(PatchFileFailureTest, MissingOldFile) {
  EXPECT_EQ(
      (Outcome{-1, "old file: " + folder_.File("none.bin"), -3, 0}),
      ApplyBothWays(folder_.File("none.bin"), folder_.File("new.bin"), folder_.File("p.patch")));
  EXPECT_FALSE(folder_.Exists("new.bin"));
}

TEST_F(PatchFileFailureTest, NewFileCannotBeCreated) {
  // The parent folders do not exist, so the patch itself is fine and only creating the result
  // fails.
  const std::string new_path = folder_.File("no/such/folder/new.bin");
  EXPECT_EQ((Outcome{-1, "failed to write new file: " + new_path, -4, 0}),
            ApplyBothWays(folder_.File("old.bin"), new_path, folder_.File("p.patch")));
}

// A patch that declares a new file above the in-memory limit is applied the streamed way: a
// tiny patch cannot make the in-memory way allocate the size it claims. Its failure is that of
// the streamed way, and it leaves no new file, as the in-memory way never does.
TEST(PatchCraftedTest, NewFileAboveTheMemoryLimitIsMadeStreamed) {
  PatchTestFolder folder;
  folder.Write("old.bin", kOld);
  // 2147483647 is the largest size that fits in 31 bits, so it gets past the header check that
  // refuses 2147483648. The single step makes 8 bytes and then the control block ends, hence -12
  // with status -1 in the reason below.
  folder.Write("p.patch", Pack(CraftPatch(2147483647, {{8, 0, 0}}, kOnes, {})));
  std::string reason;
  const int result = ApplyPatchInMemoryA(folder.File("old.bin"), folder.File("new.bin"),
                                         folder.File("p.patch"), &reason);
  EXPECT_EQ(reason, "streamed apply failed: -12, status -1");
  EXPECT_EQ(result, -1);
  EXPECT_FALSE(folder.Exists("new.bin"));
}

}  // namespace
