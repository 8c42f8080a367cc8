// How the steps of a patch build the new file, the same in memory, streamed, and streamed in
// pieces of any size.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "tests/update/patch_test_bytes.h"
#include "tests/update/patch_test_folder.h"
#include "tools/patch_writer/patch_writer.h"
#include "update/memory_patch_source.h"
#include "update/patch_applier.h"
#include "update/patch_cancel_flag.h"
#include "update/patch_cursor.h"
#include "update/patch_header.h"
#include "update/patch_stream_core.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kOld = {10, 20, 30, 40};

struct StepCase {
  std::string name;
  Bytes patch;
  Bytes expected;
};

std::vector<StepCase> StepCases() {
  // Numbers whose bytes 4 to 6 and the low bits of byte 7 are set: only bytes 0 to 3 count.
  Bytes noisy = CraftPatch(4, {{4, 0, 0}}, {1, 2, 3, 4}, {});
  SetNumberBytes(noisy, 32, {4, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f});
  SetNumberBytes(noisy, 24, {4, 0, 0, 0, 0x12, 0x34, 0x56, 0x01});
  return {
      {"OldPositionBeforeStartAndPastEnd",
       CraftPatch(9, {{0, 0, -2}, {6, 0, 0}, {3, 0, 0}}, {1, 1, 1, 1, 1, 1, 7, 8, 9}, {}),
       {1, 1, 11, 21, 31, 41, 7, 8, 9}},
      {"OldPositionFarPastEnd", CraftPatch(2, {{0, 0, 1000}, {2, 0, 0}}, {5, 6}, {}), {5, 6}},
      {"OldPositionFarBeforeStart", CraftPatch(2, {{0, 0, -1000}, {2, 0, 0}}, {5, 6}, {}), {5, 6}},
      {"DiffAddsModulo256", CraftPatch(2, {{2, 0, 0}}, {250, 240}, {}), {4, 4}},
      {"ExtraBytesCopied", CraftPatch(5, {{1, 4, 0}}, {1}, {9, 8, 7, 6}), {11, 9, 8, 7, 6}},
      {"DiffReadsOnIntoExtraBlock",
       CraftPatch(6, {{4, 0, 0}, {0, 2, 0}}, {1, 1}, {2, 2, 3, 3}),
       {11, 21, 32, 42, 2, 2}},
      {"DiffAndExtraStepsInterleaved",
       CraftPatch(6, {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, {1, 2, 3}, {7, 8, 9}),
       {11, 7, 22, 8, 33, 9}},
      {"UnusedDiffBytesBeforeTheExtraBlock",
       CraftPatch(3, {{1, 2, 0}}, {1, 9, 9}, {7, 8}),
       {11, 7, 8}},
      {"OnlyLowBytesOfNumbersCount", noisy, {11, 22, 33, 44}},
      {"EmptyNewFile", CraftPatch(0, {}, {}, {}), {}},
  };
}

TEST(PatchStepsTest, BuildTheNewFileBothWays) {
  for (const StepCase& step : StepCases()) {
    SCOPED_TRACE(step.name);
    PatchTestFolder folder;
    Bytes container;
    ASSERT_TRUE(patch_writer::PatchWriter::Pack(step.patch, &container));
    folder.Write("old.bin", kOld);
    folder.Write("p.patch", container);
    folder.Write("memory.bin", Bytes(50, 0xee));  // replaced, not merged
    EXPECT_EQ(0, ApplyPatchInMemoryA(folder.File("old.bin"), folder.File("memory.bin"),
                                     folder.File("p.patch")));
    EXPECT_EQ(step.expected, folder.Read("memory.bin"));
    int status = 99;
    folder.Write("streamed.bin", Bytes(50, 0xee));
    EXPECT_EQ(0, ApplyPatchStreamedA(folder.File("old.bin"), folder.File("streamed.bin"),
                                     folder.File("p.patch"), status));
    EXPECT_EQ(0, status);
    EXPECT_EQ(step.expected, folder.Read("streamed.bin"));
  }
}

// Runs the streamed core on real files with a chosen piece size.
class StreamCoreRun {
 public:
  StreamCoreRun() {
    folder_.Write("old.bin", kOld);
    old_fd_ = open(folder_.File("old.bin").c_str(), O_RDONLY);
    new_fd_ = open(folder_.File("new.bin").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  }
  ~StreamCoreRun() {
    close(old_fd_);
    close(new_fd_);
  }
  int Run(std::int64_t piece_size, const PatchSource& patch, int* status,
          std::int64_t old_size = 4) {
    PatchHeader header;
    std::uint8_t head[PatchHeader::kSize];
    if (patch.OpenCursor(0)->Read(head, PatchHeader::kSize) == PatchHeader::kSize) {
      EXPECT_TRUE(header.Parse(head, patch.Length()));
    }
    PatchStreamCore core(piece_size);
    return core.Run(old_fd_, old_size, new_fd_, header.new_size, patch, status);
  }
  [[nodiscard]] Bytes Output() const { return folder_.Read("new.bin"); }
  PatchTestFolder& folder() { return folder_; }
  void ReplaceNewFile(int fd) {
    close(new_fd_);
    new_fd_ = fd;
  }
  void ReplaceOldFile(int fd) {
    close(old_fd_);
    old_fd_ = fd;
  }

 private:
  PatchTestFolder folder_;
  int old_fd_ = -1;
  int new_fd_ = -1;
};

TEST(PatchStreamCoreTest, PieceSizeDoesNotChangeTheResult) {
  for (const std::int64_t piece_size : {1, 2, 3, 5, 4096}) {
    for (const StepCase& step : StepCases()) {
      SCOPED_TRACE(step.name + " in pieces of " + std::to_string(piece_size));
      StreamCoreRun run;
      const MemoryPatchSource patch(step.patch.data(),
                                    static_cast<std::int64_t>(step.patch.size()));
      int status = 99;
      EXPECT_EQ(0, run.Run(piece_size, patch, &status));
      EXPECT_EQ(0, status);
      EXPECT_EQ(step.expected, run.Output());
    }
  }
}

// A block cursor that has another thread raise the cancel flag during its first read.
class CancellingCursor : public PatchCursor {
 public:
  explicit CancellingCursor(std::unique_ptr<PatchCursor> inner) : inner_(std::move(inner)) {}
  std::int64_t Read(std::uint8_t* out, std::int64_t count) override {
    std::thread([] { PatchCancelRequested.store(true); }).join();
    return inner_->Read(out, count);
  }

 private:
  std::unique_ptr<PatchCursor> inner_;
};

// Cancels as soon as the block that starts at `cancel_at` is first read.
class CancellingSource : public MemoryPatchSource {
 public:
  CancellingSource(const Bytes& patch, std::int64_t cancel_at)
      : MemoryPatchSource(patch.data(), static_cast<std::int64_t>(patch.size())),
        cancel_at_(cancel_at) {}
  std::unique_ptr<PatchCursor> OpenCursor(std::int64_t offset) const override {
    auto cursor = MemoryPatchSource::OpenCursor(offset);
    if (offset != cancel_at_) return cursor;
    return std::make_unique<CancellingCursor>(std::move(cursor));
  }

 private:
  std::int64_t cancel_at_;
};

class PatchCancelTest : public testing::Test {
 protected:
  void TearDown() override { PatchCancelRequested.store(false); }
};

TEST_F(PatchCancelTest, StopsBetweenPiecesAndSteps) {
  struct CancelCase {
    std::string name;
    Bytes patch;
    bool cancel_in_diff;
    int status;
    std::size_t written;
  };
  const CancelCase cases[] = {
      {"DuringLongDiffStep", CraftPatch(12, {{12, 0, 0}}, Bytes(12, 1), {}), true, -3, 4},
      {"DuringLongExtraStep", CraftPatch(12, {{0, 12, 0}}, {}, Bytes(12, 2)), false, -5, 4},
      {"AfterShortStep", CraftPatch(12, {{2, 0, 0}, {10, 0, 0}}, Bytes(12, 1), {}), true, -6, 2},
  };
  for (const CancelCase& cancel : cases) {
    SCOPED_TRACE(cancel.name);
    PatchCancelRequested.store(false);
    PatchHeader header;
    ASSERT_TRUE(header.Parse(cancel.patch.data(), static_cast<std::int64_t>(cancel.patch.size())));
    const CancellingSource patch(cancel.patch,
                                 cancel.cancel_in_diff ? header.DiffStart() : header.ExtraStart());
    StreamCoreRun run;
    int status = 0;
    EXPECT_EQ(-12, run.Run(4, patch, &status));
    EXPECT_EQ(cancel.status, status);
    EXPECT_EQ(cancel.written, run.Output().size());
  }
}

TEST_F(PatchCancelTest, InMemoryWayIgnoresTheFlag) {
  PatchTestFolder folder;
  Bytes container;
  ASSERT_TRUE(patch_writer::PatchWriter::Pack(StepCases().front().patch, &container));
  folder.Write("old.bin", kOld);
  folder.Write("p.patch", container);
  PatchCancelRequested.store(true);
  EXPECT_EQ(0, ApplyPatchInMemoryA(folder.File("old.bin"), folder.File("new.bin"),
                                   folder.File("p.patch")));
  EXPECT_EQ(StepCases().front().expected, folder.Read("new.bin"));
}

TEST(PatchStreamCoreTest, FileErrorsFailTheDiffStep) {
  const Bytes patch = CraftPatch(8, {{8, 0, 0}}, Bytes(8, 1), {});
  const MemoryPatchSource source(patch.data(), static_cast<std::int64_t>(patch.size()));
  {
    SCOPED_TRACE("new file full");
    StreamCoreRun run;
    run.ReplaceNewFile(open("/dev/full", O_WRONLY));
    int status = 0;
    EXPECT_EQ(-12, run.Run(4096, source, &status));
    EXPECT_EQ(-3, status);
  }
  {
    SCOPED_TRACE("old file unreadable");
    StreamCoreRun run;
    run.ReplaceOldFile(open(run.folder().File("").c_str(), O_RDONLY | O_DIRECTORY));
    int status = 0;
    EXPECT_EQ(-12, run.Run(4096, source, &status));
    EXPECT_EQ(-3, status);
  }
  {
    SCOPED_TRACE("old file shorter than its size");
    StreamCoreRun run;
    int status = 0;
    EXPECT_EQ(-12, run.Run(4096, source, &status, /*old_size=*/100));
    EXPECT_EQ(-3, status);
  }
}

TEST(PatchHeaderTest, NumbersAreSignAndMagnitudeOfThirtyTwoBits) {
  struct NumberCase {
    std::vector<std::uint8_t> bytes;
    std::int64_t value;
  };
  const NumberCase cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{5, 0, 0, 0, 0, 0, 0, 0x80}, -5},
      {{0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0}, 0x12345678},
      {{0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0}, 2147483647},
      {{0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0x80}, -2147483647},
      {{0, 0, 0, 0x80, 0, 0, 0, 0}, -2147483648LL},
      {{0, 0, 0, 0x80, 0, 0, 0, 0x80}, -2147483648LL},
      {{1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f}, 1},
      {{0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0}, -1},
      {{0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0x80}, 1},
  };
  for (const NumberCase& number : cases) {
    EXPECT_EQ(number.value, PatchHeader::DecodeNumber(number.bytes.data()));
  }
}

}  // namespace
