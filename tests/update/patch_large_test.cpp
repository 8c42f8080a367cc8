// A file larger than two pieces of the streamed way: steps are split into pieces and the
// pieces joined again without a seam.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "tests/update/patch_test_folder.h"
#include "tools/patch_writer/patch_writer.h"
#include "update/patch_applier.h"
#include "update/patch_stream_core.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PatchLargeFileTest, StreamedInSeveralPieces) {
  const std::size_t size = 2 * PatchStreamCore::kPieceSize + 7 * 1024 * 1024 + 13;
  std::mt19937_64 random(42);
  Bytes old_file(size);
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const std::uint64_t word = random();
    std::memcpy(&old_file[i], &word, 8);
  }
  Bytes new_file = old_file;
  // A change on each side of every piece boundary, and a piece-sized tail of new bytes.
  for (std::size_t at = 1000; at < size; at += PatchStreamCore::kPieceSize - 3) new_file[at] ^= 1;
  new_file.insert(new_file.begin() + 12345, 5000, 0x33);
  new_file.resize(new_file.size() + 1024 * 1024, 0x44);

  PatchTestFolder folder;
  folder.Write("old.bin", old_file);
  folder.Write("new.bin", new_file);
  old_file = {};
  ASSERT_EQ("", patch_writer::PatchWriter::WritePatchFile(
                    folder.File("old.bin"), folder.File("new.bin"), folder.File("p.patch")));
  int status = 99;
  ASSERT_EQ(0, ApplyPatchStreamedA(folder.File("old.bin"), folder.File("out.bin"),
                                   folder.File("p.patch"), status));
  EXPECT_EQ(0, status);
  EXPECT_TRUE(folder.Read("out.bin") == new_file);
}

}  // namespace
