// A launcher killed (SIGKILL) while it rewrites the records a restart relies on (the apply list,
// a download's resume file) leaves a whole record, and removing the record leaves nothing of it.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/launcher/temp_dir.h"
#include "tests/platform/child_process.h"
#include "update/apply_list.h"
#include "update/resume_file.h"

namespace {

// Starts the helper rewriting the record at `path`, waits until its first record is in place
// and kills it in the middle of whatever rewrite it is at. False when it could not be run.
bool KillWhileRewriting(const std::string& kind, const std::string& path) {
  platform_test::ChildProcess helper({RECORD_WRITER_HELPER_PATH, kind, path});
  if (!helper.started()) return false;
  std::string line;
  const bool written = helper.ReadLine(&line) && line == "written";
  helper.Kill(SIGKILL);
  return written && helper.Wait() == -1;  // -1: ended by the signal
}

struct Record {
  const char* kind;
  const char* name;  // the file the helper is given
  // Reads what the killed helper left: true when it is a whole, usable record.
  std::function<bool(const std::string&)> readsWhole;
  std::function<void(const std::string&)> remove;
};

const Record kRecords[] = {
    {"apply", "apply_list.txt",
     [](const std::string& path) {
       ApplyList list;
       return ReadApplyList(path, list) && list.version == "1_0_2" && !list.fileList.empty();
     },
     [](const std::string& path) { RemoveApplyList(path); }},
    {"resume", "level0",
     [](const std::string& path) {
       std::vector<ChunkRange> records;
       return ReadResumeFile(path, "0123456789abcdef0123456789abcdef", int64_t{1} << 40, records) &&
              !records.empty();
     },
     [](const std::string& path) { RemoveResumeFile(path); }},
};

// The kill lands at a different moment of a rewrite each time; a record written in place (cut
// to nothing, then filled) is found empty or short in some of these runs.
TEST(RecordKill, KilledRewriteLeavesAWholeRecordThatRemovesWithoutTrace) {
  constexpr int kRuns = 100;
  for (const Record& record : kRecords) {
    for (int run = 0; run < kRuns; ++run) {
      TempDir dir;
      const std::string path = dir.Sub(record.name);
      ASSERT_TRUE(KillWhileRewriting(record.kind, path)) << record.kind;
      ASSERT_TRUE(record.readsWhole(path)) << record.kind << " record unusable after run " << run;
      record.remove(path);
      EXPECT_TRUE(std::filesystem::is_empty(dir.path()))
          << record.kind << " left files after its removal, run " << run;
    }
  }
}

}  // namespace
