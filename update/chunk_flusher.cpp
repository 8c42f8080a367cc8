#include "update/chunk_flusher.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "update/hash_pool.h"
#include "update/multi_waker.h"

ChunkFlusher::ChunkFlusher(HashPool& pool, std::shared_ptr<MultiWaker> waker)
    : pool(pool), waker(std::move(waker)) {}

void ChunkFlusher::Start(DownloadTask* task, int fd, int64_t position) {
  if (InFlight(task)) return;
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return;  // no flush this time; the next turn of the rule tries again
  auto flush = std::make_shared<Flush>();
  flush->task = task;
  flush->position = position;
  flushes.push_back(flush);
  pool.Submit([flush, copy, waker = waker] {
    flush->durable.store(::fdatasync(copy) == 0);
    ::close(copy);
    flush->done.store(true);
    if (waker) waker->Wake();
  });
}

std::vector<std::pair<DownloadTask*, int64_t>> ChunkFlusher::TakeFinished() {
  std::vector<std::pair<DownloadTask*, int64_t>> finished;
  for (auto it = flushes.begin(); it != flushes.end();) {
    if (!(*it)->done.load()) {
      ++it;
      continue;
    }
    // A failed flush claims nothing: the record keeps what it had.
    if ((*it)->task && (*it)->durable.load()) {
      finished.emplace_back((*it)->task, (*it)->position);
    }
    it = flushes.erase(it);
  }
  return finished;
}

void ChunkFlusher::Forget(const DownloadTask* task) {
  for (const auto& flush : flushes) {
    if (flush->task == task) flush->task = nullptr;
  }
}

bool ChunkFlusher::InFlight(const DownloadTask* task) const {
  return std::any_of(flushes.begin(), flushes.end(), [task](const std::shared_ptr<Flush>& flush) {
    return flush->task == task && !flush->done.load();
  });
}
