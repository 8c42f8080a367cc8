#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "tests/update/download_fixture.h"
#include "update/resume_file.h"

extern char** environ;

namespace {

pid_t SpawnHelper(std::vector<std::string> args) {
  args.insert(args.begin(), DOWNLOAD_RESUME_HELPER_PATH);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

int WaitExit(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "A-B" -> {A, B}
std::pair<int64_t, int64_t> ParseRange(const std::string& text) {
  const size_t dash = text.find('-');
  return {std::stoll(text.substr(0, dash)), std::stoll(text.substr(dash + 1))};
}

}  // namespace

class DownloadResumeTest : public DownloadTest {};

// A download process killed with SIGKILL part-way leaves a resume file; a new process continues
// at the recorded positions, fetches no finished chunk again and ends with the right file.
TEST_F(DownloadResumeTest, KilledDownloadResumesAtRecordedPositions) {
  constexpr int64_t kChunk = 8192;
  constexpr int64_t kSize = 10 * kChunk + 100;  // 11 chunks: more than one batch of five
  const std::string bytes = Serve("k.bin", kSize);
  const std::string md5 = Md5OfBytes(bytes);
  const std::string local = Local("k.bin");
  auto slow = StartServer({"--fault", "slow", "--rate", "16384"});

  const std::vector<std::string> args = {
      slow->BaseUrl(), "k.bin", local, md5, std::to_string(kSize), std::to_string(kChunk)};
  const pid_t first = SpawnHelper(args);
  ASSERT_GT(first, 0);
  // Kill it once some chunks are complete (the resume file lists fewer than all of them).
  std::vector<ChunkRange> records;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (true) {
    ASSERT_LT(std::chrono::steady_clock::now(), limit) << "no chunk completed";
    if (ReadResumeFile(local, md5, kSize, records) && records.size() < 11) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(first, SIGKILL);
  EXPECT_EQ(WaitExit(first), -1);

  // What the killed process left behind is what the second one must fetch.
  ASSERT_TRUE(ReadResumeFile(local, md5, kSize, records));
  ASSERT_FALSE(records.empty());
  std::set<int64_t> recordedBegins;
  for (const ChunkRange& r : records) recordedBegins.insert(r.begin);

  auto fast = StartServer();
  std::vector<std::string> again = args;
  again[0] = fast->BaseUrl();
  EXPECT_EQ(WaitExit(SpawnHelper(again)), 0);

  EXPECT_EQ(Md5OfBytes(ReadBytes(local)), md5);
  EXPECT_FALSE(FileExists(ResumeFilePath(local)));
  const std::vector<std::string> fetched = fast->RangesOf("/k.bin");
  EXPECT_EQ(fetched.size(), records.size());
  for (const std::string& range : fetched) {
    const auto [begin, end] = ParseRange(range);
    EXPECT_TRUE(recordedBegins.count(begin)) << "range " << range << " was not recorded";
  }
  // Every chunk the first process completed was fetched by it only.
  for (const std::string& range : slow->RangesOf("/k.bin")) {
    const auto [begin, end] = ParseRange(range);
    const bool finishedBefore = std::none_of(
        records.begin(), records.end(), [end = end](const ChunkRange& r) { return r.end == end; });
    if (!finishedBefore) continue;
    for (const std::string& later : fetched) {
      EXPECT_NE(ParseRange(later).second, end) << "finished range " << range << " fetched again";
    }
  }
}
