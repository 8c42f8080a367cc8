/*
 * Hands fdatasync calls to pool jobs and keeps one list entry per flush, shared between the job
 * and the worker thread. Submit adds the entry, the job sets its flags and wakes the waker, and
 * TakeFinished removes it and reports task and position. A flush therefore counts as in flight
 * until TakeFinished has run, even when its disk work is over.
 */
#include "update/chunk_flusher.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "update/hash_pool.h"
#include "update/multi_waker.h"

ChunkFlusher::ChunkFlusher(HashPool& pool, std::shared_ptr<MultiWaker> waker)
    : pool(pool), waker(std::move(waker)) {}

void ChunkFlusher::Start(DownloadTask* task, int fd, int64_t position) {
  if (!InFlight(task)) Submit(task, fd, position, false);
}

void ChunkFlusher::StartFinal(DownloadTask* task, int fd, int64_t position) {
  Submit(task, fd, position, true);
}

void ChunkFlusher::Submit(DownloadTask* task, int fd, int64_t position, bool final) {
  auto flush = std::make_shared<Flush>();
  flush->task = task;
  flush->position = position;
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) {
    // A periodic flush waits for the next turn of the rule; a final one has none left and is
    // made here.
    if (!final) return;
    flush->durable.store(::fdatasync(fd) == 0);
    flush->done.store(true);
    flushes.push_back(flush);
    return;
  }
  flushes.push_back(flush);
  // The job holds the entry and the waker by shared pointer and does not touch the flusher itself.
  pool.Submit([flush, copy, waker = waker] {
    // `durable` is stored before `done`, because TakeFinished reads it as soon as it sees `done`.
    flush->durable.store(::fdatasync(copy) == 0);
    ::close(copy);
    flush->done.store(true);
    flush->done.notify_all();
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
    // The entry stays listed so that WaitAll still waits for its job; clearing the pointer keeps
    // TakeFinished from returning a deleted task.
    if (flush->task == task) flush->task = nullptr;
  }
}

bool ChunkFlusher::InFlight(const DownloadTask* task) const {
  return std::any_of(flushes.begin(), flushes.end(),
                     [task](const std::shared_ptr<Flush>& flush) { return flush->task == task; });
}

void ChunkFlusher::WaitAll() const {
  for (const auto& flush : flushes) flush->done.wait(false);
}
