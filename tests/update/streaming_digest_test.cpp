#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "base/file_digest.h"
#include "base/md5_context.h"
#include "update/chunk_flusher.h"
#include "update/file_verifier.h"
#include "update/hash_pool.h"
#include "update/parallel_file_digests.h"
#include "update/streaming_file_digest.h"

namespace {

namespace fs = std::filesystem;

std::string Md5Of(const std::string& bytes) {
  Md5Context md5;
  md5.Update(bytes.data(), bytes.size());
  md5.Finish();
  return md5.HexDigest();
}

std::string Pattern(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 7) % 251);
  return bytes;
}

class DigestFolder {
 public:
  DigestFolder() {
    root = fs::temp_directory_path() /
           ("streaming_digest_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(root);
  }
  ~DigestFolder() { fs::remove_all(root); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = root / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path.string();
  }
  std::string Path(const std::string& name) const { return (root / name).string(); }

 private:
  static inline int serial = 0;
  fs::path root;
};

// Waits until every job submitted to the one-thread pool before this call has run.
void Drain(HashPool& pool) {
  std::mutex lock;
  std::condition_variable done;
  bool ran = false;
  pool.Submit([&] {
    std::lock_guard<std::mutex> guard(lock);
    ran = true;
    done.notify_one();
  });
  std::unique_lock<std::mutex> guard(lock);
  done.wait(guard, [&] { return ran; });
}

// Holds the one-thread pool busy from construction until Release, so that the jobs submitted
// meanwhile stay queued.
class PoolGate {
 public:
  explicit PoolGate(HashPool& pool) {
    pool.Submit([this] {
      std::unique_lock<std::mutex> guard(lock);
      changed.wait(guard, [this] { return released; });
    });
  }
  ~PoolGate() { Release(); }
  void Release() {
    {
      std::lock_guard<std::mutex> guard(lock);
      released = true;
    }
    changed.notify_all();
  }

 private:
  std::mutex lock;
  std::condition_variable changed;
  bool released = false;  // guarded by lock
};

}  // namespace

// However the front moves up, the digest is that of the whole file on disk, bytes past the
// size included; a file that cannot be read gives an empty digest.
TEST(StreamingFileDigestTest, DigestsTheFileAsTheFrontMovesUp) {
  struct Case {
    const char* name;
    size_t size;    // the file's size as queued
    size_t onDisk;  // bytes written to the file
    std::vector<size_t> fronts;
    bool readable;
  };
  const Case cases[] = {
      {"all at once", 5000000, 5000000, {5000000}, true},
      {"in steps", 3000000, 3000000, {1, 1000, 1048576, 2097153, 3000000}, true},
      {"empty front first", 100, 100, {0, 100}, true},
      {"longer on disk", 1000, 1500, {1000}, true},
      {"missing", 1000, 0, {1000}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DigestFolder folder;
    HashPool pool(1);
    const std::string bytes = Pattern(c.onDisk, 3);
    const std::string path = c.readable ? folder.Write("f.bin", bytes) : folder.Path("f.bin");
    auto digest = std::make_shared<StreamingFileDigest>(path, c.size, pool, nullptr);
    std::string result;
    for (size_t front : c.fronts) {
      EXPECT_FALSE(digest->TakeResult(result));
      digest->Extend(static_cast<int64_t>(front));
      Drain(pool);
    }
    ASSERT_TRUE(digest->TakeResult(result));
    EXPECT_EQ(result, c.readable ? Md5Of(bytes) : "");
  }
}

// Nothing past the front is read before the front reaches it, and a cancelled digest gives no
// result.
TEST(StreamingFileDigestTest, ReadsOnlyUpToTheFrontAndStopsWhenCancelled) {
  DigestFolder folder;
  HashPool pool(1);
  const std::string first = Pattern(2000000, 1);
  const std::string path = folder.Write("f.bin", first);
  auto digest = std::make_shared<StreamingFileDigest>(path, 2000000, pool, nullptr);
  digest->Extend(1000000);
  Drain(pool);
  const std::string final = first.substr(0, 1000000) + Pattern(1000000, 9);
  folder.Write("f.bin", final);
  digest->Extend(2000000);
  Drain(pool);
  std::string result;
  ASSERT_TRUE(digest->TakeResult(result));
  EXPECT_EQ(result, Md5Of(final));

  auto cancelled = std::make_shared<StreamingFileDigest>(path, 2000000, pool, nullptr);
  cancelled->Extend(1000000);
  cancelled->Cancel();
  cancelled->Extend(2000000);
  Drain(pool);
  EXPECT_FALSE(cancelled->TakeResult(result));
}

// The front is the lowest position of a chunk still open: chunks that finish out of order do
// not complete the digest until the first one is in.
TEST(FileVerifierTest, TheFrontFollowsTheLowestOpenChunk) {
  DigestFolder folder;
  HashPool pool(1);
  const std::string bytes = Pattern(3000, 5);
  const std::string path = folder.Write("f.bin", bytes);
  auto digest = std::make_shared<StreamingFileDigest>(path, 3000, pool, nullptr);
  FileVerifier verifier(digest, 3000);
  verifier.TrackChunk(0, 0, 999);
  verifier.TrackChunk(1, 1000, 1999);
  verifier.TrackChunk(2, 2500, 2999);  // a resumed chunk: 2000..2499 is on disk already
  verifier.Start();
  std::string result;
  verifier.Advance(2, 3000);
  verifier.Advance(1, 2000);
  Drain(pool);
  EXPECT_FALSE(verifier.TakeDigest(result));
  verifier.Advance(0, 500);
  Drain(pool);
  EXPECT_FALSE(verifier.TakeDigest(result));
  verifier.Advance(0, 1000);
  Drain(pool);
  ASSERT_TRUE(verifier.TakeDigest(result));
  EXPECT_EQ(result, Md5Of(bytes));
}

// Every file is digested once, unreadable ones reported as such, and the results are handed
// over on the calling thread.
TEST(ParallelFileDigestsTest, DigestsEveryFileOnceOnThePool) {
  DigestFolder folder;
  HashPool pool(4);
  std::map<std::string, std::string> expected;
  std::vector<std::string> paths;
  for (int i = 0; i < 40; ++i) {
    const std::string bytes = Pattern(static_cast<size_t>(i) * 7919, static_cast<unsigned>(i));
    const std::string path = folder.Write("f" + std::to_string(i), bytes);
    paths.push_back(path);
    expected[path] = Md5Of(bytes);
  }
  paths.push_back(folder.Path("missing"));
  const std::thread::id caller = std::this_thread::get_id();
  std::map<std::string, FileDigestResult> seen;
  DigestFilesInParallel(pool, paths, [&](const FileDigestResult& result) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    EXPECT_TRUE(seen.emplace(result.path, result).second) << result.path << " twice";
  });
  ASSERT_EQ(seen.size(), paths.size());
  EXPECT_FALSE(seen[folder.Path("missing")].read);
  for (const auto& [path, md5] : expected) {
    EXPECT_TRUE(seen[path].read) << path;
    EXPECT_EQ(seen[path].digest, md5) << path;
    EXPECT_EQ(seen[path].size, static_cast<int64_t>(fs::file_size(path))) << path;
  }
}

// A flush reports its task and position once done; while it runs no second one starts for the
// task, and a forgotten task is reported to no one.
TEST(ChunkFlusherTest, ReportsDoneFlushesOfTasksStillThere) {
  DigestFolder folder;
  HashPool pool(1);
  const std::string path = folder.Write("f.bin", Pattern(1000, 1));
  const int fd = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ChunkFlusher flusher(pool, nullptr);
  auto* kept = reinterpret_cast<DownloadTask*>(0x10);
  auto* gone = reinterpret_cast<DownloadTask*>(0x20);

  // The pool's one thread waits until released, so the flushes stay in flight meanwhile.
  PoolGate gate(pool);
  flusher.Start(kept, fd, 100);
  flusher.Start(kept, fd, 200);  // one in flight for the task already: ignored
  flusher.Start(gone, fd, 300);
  EXPECT_TRUE(flusher.InFlight(kept));
  flusher.Forget(gone);
  EXPECT_FALSE(flusher.InFlight(gone));
  EXPECT_TRUE(flusher.TakeFinished().empty());
  gate.Release();
  Drain(pool);
  ::close(fd);  // the flushes used copies of their own
  const auto finished = flusher.TakeFinished();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].first, kept);
  EXPECT_EQ(finished[0].second, 100);
  EXPECT_FALSE(flusher.InFlight(kept));
  EXPECT_TRUE(flusher.TakeFinished().empty());
}

// A completed chunk's flush starts even beside one still running for the task, and the task
// counts as in flight until every flush of it was handed out: its record must not leave the
// resume file before then.
TEST(ChunkFlusherTest, FinalFlushStartsBesideARunningOneAndHoldsUntilTaken) {
  DigestFolder folder;
  HashPool pool(1);
  const std::string path = folder.Write("f.bin", Pattern(1000, 2));
  const int fd = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ChunkFlusher flusher(pool, nullptr);
  auto* task = reinterpret_cast<DownloadTask*>(0x10);

  PoolGate gate(pool);
  flusher.Start(task, fd, 400);
  flusher.StartFinal(task, fd, 1000);
  gate.Release();
  Drain(pool);
  ::close(fd);
  EXPECT_TRUE(flusher.InFlight(task)) << "done, but not handed out yet";
  const auto finished = flusher.TakeFinished();
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_EQ(finished[0].second, 400);
  EXPECT_EQ(finished[1].second, 1000);
  EXPECT_FALSE(flusher.InFlight(task));
}
