#include "update/resume_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/update/download_fixture.h"
#include "update/resume_file.h"

namespace {

const std::string kMd5 = "0123456789abcdef0123456789abcdef";
constexpr int64_t kSize = 1000;

class ResumeWriterTest : public ::testing::Test {
 protected:
  std::string Local(const std::string& name) const { return folder / name; }

  // The begins of the records the file's resume file holds now; empty when it holds none.
  static std::vector<int64_t> Begins(const std::string& local) {
    std::vector<ChunkRange> records;
    std::vector<int64_t> begins;
    if (!ReadResumeFile(local, kMd5, kSize, records)) return begins;
    for (const ChunkRange& r : records) begins.push_back(r.begin);
    return begins;
  }

  TempFolder folder;
};

}  // namespace

// What a wait returns to is on disk, and of several writes of one file the newest one; a
// waiting write replaced by a newer one is never written after it.
TEST_F(ResumeWriterTest, WaitSeesTheNewestRecordsOfEachFile) {
  ResumeWriter writer;
  const std::string a = Local("a.bin");
  const std::string b = Local("b.bin");
  for (int64_t begin = 0; begin < 200; ++begin) {
    writer.Write(a, kMd5, {{0, begin, 499}, {1, 500 + begin, 999}});
    writer.Write(b, kMd5, {{0, begin, 999}});
  }
  writer.Wait(a);
  EXPECT_EQ(Begins(a), (std::vector<int64_t>{199, 699}));
  writer.WaitAll();
  EXPECT_EQ(Begins(b), (std::vector<int64_t>{199}));

  // A file whose records were written stays as it is until written again.
  writer.Write(a, kMd5, {{1, 900, 999}});
  writer.WaitAll();
  EXPECT_EQ(Begins(a), (std::vector<int64_t>{900}));
  EXPECT_EQ(Begins(b), (std::vector<int64_t>{199}));
}

// The writer's end writes what still waits: a download's last records are not lost.
TEST_F(ResumeWriterTest, EndWritesWhatStillWaits) {
  const std::string a = Local("a.bin");
  {
    ResumeWriter writer;
    for (int64_t begin = 0; begin < 50; ++begin) writer.Write(a, kMd5, {{0, begin, 999}});
  }
  EXPECT_EQ(Begins(a), (std::vector<int64_t>{49}));
}
