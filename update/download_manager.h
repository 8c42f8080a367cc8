#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "update/chunk_flusher.h"
#include "update/download_host.h"
#include "update/download_settings.h"
#include "update/download_statistics.h"
#include "update/download_task.h"
#include "update/download_types.h"
#include "update/multi_waker.h"
#include "update/request_sender.h"
#include "update/resume_file.h"
#include "update/resume_writer.h"
#include "update/trace_log.h"

// The process-wide HTTP transfer engine: chunked, resumable, verified file downloads on one
// multiplexing multi handle, blocking requests into memory, JSON posts, the download
// statistics and the trace file. Every operation runs on the worker thread; only `running`
// and `paused` are touched by other threads.
class DownloadManager {
 public:
  static constexpr int kMaxRunningTasks = 5;
  static constexpr int kPoolSize = 5;

  static DownloadManager& GetInstance();

  DownloadManager();
  ~DownloadManager();
  DownloadManager(const DownloadManager&) = delete;
  DownloadManager& operator=(const DownloadManager&) = delete;

  // Set-up, once, before anything else. host must outlive the manager's use.
  void Init(DownloadHost* host, DownloadSettings settings);
  // One step of the transfer engine: waits at most 5 ms for the sockets, runs the transfers,
  // handles finished ones and starts waiting ones.
  void Pump();
  std::string GetActivityUrl() const { return activityUrl; }
  void SetDlcBaseUrls(const std::vector<std::string>& urls);
  // The size of one ranged transfer for files queued from now on.
  void SetChunkSize(int64_t bytes) { settings.chunkSize = bytes; }

  // Finishes every task without telling its owner; resume files stay.
  void CancelAll(int mode);
  void PauseAll();
  void ResumeAll();
  void ApplySpeedLimit(int mode);
  void ResetSpeedStats();
  void AddSpeedSample(double bytesPerSecond);
  void ReportStepEvent(const std::string& text);
  void ReportDownloadFinished(const std::string& actionId, const std::string& eventName);
  void AppendTrace(const std::string& line) { trace.Append(line); }
  void FillHandlePool();
  // The worker's shutdown: stops everything, drops the queue, frees every handle.
  void Shutdown();

  // Queues the download of one file (size bytes, verified against md5 when given) from
  // `servers`, the base URLs tried in turn. The outcome goes to onFinished: 0 once complete, a
  // negative code per failed chunk.
  void DownloadFile(const std::vector<std::string>& servers, const std::string& url,
                    const std::string& localPath, const std::string& md5, int64_t size,
                    DownloadFinishedCallback onFinished, DownloadProgressCallback onProgress,
                    int user, int tries = 0, int serverIndex = 0);
  bool HasResumeInfo(const std::string& localPath, const std::string& md5);

  // Sends a request for `path` to `servers`, tried in turn.
  bool Request(const std::vector<std::string>& servers, const std::string& path,
               const std::string& body, RequestDoneCallback onDone, int user);
  void SendJson(const std::string& body, const std::string& url) { requests.SendJson(body, url); }
  void PostJson(const std::string& body, const std::string& url, bool immediate) {
    requests.PostJson(body, url, immediate);
  }
  void SendQueuedJson() { requests.SendQueuedJson(); }
  bool jsonQueueEmpty() const { return requests.jsonQueue().empty(); }
  void ReleaseRequestHandle(CURL* handle) { requests.ReleaseRequestHandle(handle); }
  const std::string& lastResponse() const { return requests.lastResponse(); }

  size_t RunningCount();
  size_t PendingCount() const { return pendingTasks.size(); }
  bool Idle() const {
    return pendingTasks.empty() && runningTasks.empty() && flushingTasks.empty() &&
           verifyingTasks.empty();
  }
  const std::string& TracePath() const { return trace.path(); }

  // Read and written by the update states, the context and telemetry (worker thread).
  std::vector<std::string> gateUrls;
  std::vector<std::string> dlcUrls;
  std::atomic<bool> running{false};
  std::atomic<bool> paused{false};
  int triesPerServer = 0;
  int downloadMode = 0;
  DownloadStatistics stats;
  std::string trackUrl;
  std::string activityUrl;

 private:
  static size_t OnChunkData(char* data, size_t size, size_t count, void* user);
  static int OnTransferProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  using ServerList = std::shared_ptr<const std::vector<std::string>>;
  void QueueFile(const ServerList& servers, const std::string& url, const std::string& localPath,
                 const std::string& md5, int64_t size, DownloadFinishedCallback onFinished,
                 DownloadProgressCallback onProgress, int user, int tries, int serverIndex);
  DownloadTask* AddTask(const ServerList& servers, const std::string& url,
                        const std::string& localPath, const std::string& md5,
                        const ChunkRange& chunk, int64_t size, DownloadFinishedCallback onFinished,
                        DownloadProgressCallback onProgress, int user, int tries, int serverIndex);
  void AddChunkRecord(const std::string& localPath, const ChunkRange& chunk);
  // Removes the chunk's record; returns how many records the file has left.
  size_t RemoveChunkRecord(const std::string& localPath, int chunkIndex);
  // Sets the chunk's record to begin at `begin` and rewrites the resume file; a record that
  // already begins later is kept.
  void RefreshResumeRecord(DownloadTask& task, int64_t begin);
  void RefreshFlushedRecords();
  // True for a completed chunk that was the only one of its file still open.
  bool IsLastOpenChunk(const DownloadTask& task) const;
  void CountBytesOnDisk(int64_t n);
  void CountFetchedBytes(int64_t n);
  void PostProgressWhenDue();
  void StartPendingTasks();
  [[nodiscard]] bool StartTask(DownloadTask& task, std::string& error);
  void FinishTask(DownloadTask* task, int code, const std::string& message, bool notify, bool free);
  void OnTransferDone(CURLMsg* message);
  // true when another base URL (or the same one) is left for one more attempt.
  bool CountAttempt(DownloadTask& task);
  // The chunk's transfer ended and its bytes are flushed: frees it, verifies its file or
  // queues another attempt.
  void ChunkTransferred(DownloadTask* task);
  // Another attempt for a chunk that is still incomplete; false when no base URL is left. One
  // that moved the position on earns fresh tries: only attempts that fetched nothing use them.
  bool Requeue(DownloadTask* task);
  // -1 the chunk is incomplete, 0 other chunks of the file are still open, 1 the file is in.
  int CheckChunkDone(DownloadTask& task);
  // The file's last chunk is in: its digest decides, now or, while it is still computed, from
  // a later pump.
  void VerifyFile(DownloadTask* task);
  // Files whose digest is ready, and completed chunks whose flush is done, go on one at a time:
  // a callback may queue or cancel downloads.
  void ResolveVerifiedFiles();
  void ResolveFlushedChunks();
  // Removes and returns the first task that is ready; null when none is.
  static DownloadTask* TakeFirst(std::list<DownloadTask*>& tasks,
                                 const std::function<bool(DownloadTask*)>& ready);
  void FinishVerifiedFile(DownloadTask* task, const std::string& digest);
  void RetryWholeFile(DownloadTask* task);
  // Why the answer (416) says that the asked range starts beyond the server's file; empty for
  // any other answer. No retry can mend that.
  std::string RangeBeyondFile(const DownloadTask& task, long status) const;
  // Ends every chunk of the task's file and reports the file as failed, once, with text.
  void FailFile(DownloadTask* task, const std::string& text);
  bool IsRunning(const DownloadTask* task);
  bool AcceptAnswer(DownloadTask& task);
  int64_t SpeedLimitBytes(int mode) const;

  DownloadHost* host = nullptr;
  DownloadSettings settings;
  CURLM* multi = nullptr;
  std::deque<DownloadTask*> pendingTasks;
  std::list<DownloadTask*> runningTasks;    // guarded by lock (walks and removals)
  std::list<DownloadTask*> flushingTasks;   // completed chunks whose bytes are being flushed
  std::list<DownloadTask*> verifyingTasks;  // last chunks whose file's digest is not ready yet
  std::shared_ptr<MultiWaker> waker;        // wakes the pump when a digest or flush is done
  std::unique_ptr<ChunkFlusher> flusher;    // made with the waker
  ResumeWriter resumeWriter;                // every rewrite of a resume file
  std::list<CURL*> handlePool;
  // Recursive, as resuming a transfer may deliver its buffered data (and so call the write
  // callback, which takes the lock) before curl_easy_pause returns.
  std::recursive_mutex lock;
  std::map<std::string, std::vector<ChunkRange>> chunkMap;
  uint32_t pumpTick = 0;
  TraceLog trace;
  RequestSender requests{running};
};
