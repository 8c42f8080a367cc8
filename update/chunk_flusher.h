// Makes a chunk's written bytes durable off the transfer thread: the flush runs on the hash
// pool, and the chunk's resume record is refreshed to the flushed position only once the flush
// is done, so a record never claims bytes a power loss could take back. Worker thread only,
// apart from the flushes themselves.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <utility>
#include <vector>

class HashPool;
class MultiWaker;
struct DownloadTask;

class ChunkFlusher {
 public:
  // `waker` (may be null) is woken when a flush is done.
  ChunkFlusher(HashPool& pool, std::shared_ptr<MultiWaker> waker);

  // Flushes the file behind `fd` (a duplicate is flushed, so the task may close its own) for
  // the bytes of `task` before `position`. Does nothing while a flush for the task is in flight.
  void Start(DownloadTask* task, int fd, int64_t position);
  // The same, started even while another flush for the task is in flight: the flush of a
  // completed chunk, which must not be skipped.
  void StartFinal(DownloadTask* task, int fd, int64_t position);
  // The flushes done since the last call, in the order they were started: each task with the
  // position its bytes are durable up to.
  std::vector<std::pair<DownloadTask*, int64_t>> TakeFinished();
  // The task goes: a flush still running for it is reported to no one.
  void Forget(const DownloadTask* task);
  // True while a flush started for the task has not been handed out by TakeFinished.
  bool InFlight(const DownloadTask* task) const;
  // Returns once every flush started so far has run; TakeFinished still hands them out.
  void WaitAll() const;

 private:
  struct Flush {
    DownloadTask* task = nullptr;  // worker thread only; null once forgotten
    int64_t position = 0;
    std::atomic<bool> durable{false};  // set by the pool thread before `done`
    std::atomic<bool> done{false};     // set and notified by the pool thread after the flush
  };

  // Starts the flush on the pool. When the descriptor cannot be copied a final flush is made at
  // once and any other is skipped.
  void Submit(DownloadTask* task, int fd, int64_t position, bool final);

  HashPool& pool;
  const std::shared_ptr<MultiWaker> waker;
  std::list<std::shared_ptr<Flush>> flushes;
};
