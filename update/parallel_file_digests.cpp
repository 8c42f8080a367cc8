/*
 * Submits one job per path, then takes one result per path on the calling thread. The number of
 * paths alone ends the loop, so a job must deliver a result for an unreadable file too, and a path
 * listed twice is reported twice.
 */
#include "update/parallel_file_digests.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "base/file_digest.h"
#include "update/hash_pool.h"

namespace {

// The results the pool threads hand to the waiting thread.
struct Finished {
  std::mutex lock;
  std::condition_variable ready;         // signalled under lock
  std::deque<FileDigestResult> results;  // guarded by lock
};

}  // namespace

void DigestFilesInParallel(HashPool& pool, const std::vector<std::string>& paths,
                           const std::function<void(const FileDigestResult&)>& onEach) {
  // Shared with the jobs: the last one may still be inside notify_one when the caller has taken
  // its result and returned.
  const auto finished = std::make_shared<Finished>();
  for (const std::string& path : paths) {
    pool.Submit([finished, path] {
      FileDigestResult result;
      result.path = path;
      result.read = Md5OfFile(path, result.digest, result.size);
      {
        std::lock_guard<std::mutex> guard(finished->lock);
        finished->results.push_back(std::move(result));
      }
      finished->ready.notify_one();
    });
  }
  for (size_t left = paths.size(); left > 0; --left) {
    FileDigestResult result;
    {
      std::unique_lock<std::mutex> guard(finished->lock);
      finished->ready.wait(guard, [&] { return !finished->results.empty(); });
      result = std::move(finished->results.front());
      finished->results.pop_front();
    }
    // Called without the lock, so a slow callback does not hold up the pool threads.
    onEach(result);
  }
}
