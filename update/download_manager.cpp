/*
 * Fetches files in chunks over one libcurl multi handle, driven by Pump, and records progress on
 * disk so that a stopped download can resume. QueueFile splits a file into tasks,
 * StartPendingTasks starts them up to the running limit, OnChunkData writes their bytes, and
 * OnTransferDone sends a task on to a retry, the wait for its flush, the digest check or its end.
 * The chunks of a file share the records in chunkMap, and the task that removes the last record
 * answers for the whole file. Init has to come first, since it creates the multi handle and the
 * flusher.
 */
#include "update/download_manager.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "base/file_digest.h"
#include "base/fs_path.h"
#include "update/content_range.h"
#include "update/file_verifier.h"
#include "update/hash_pool.h"
#include "update/streaming_file_digest.h"
#include "update/transfer_safety.h"
#include "update/url_join.h"

namespace {

// libcurl's global state lives as long as the process.
struct CurlGlobal {
  // Constructed during static initialization, while the manager is built at the first GetInstance
  // call. With that order the manager is destroyed first, and its curl cleanup calls still find
  // the global state alive.
  CurlGlobal() { curl_global_init(CURL_GLOBAL_ALL); }
  ~CurlGlobal() { curl_global_cleanup(); }
} curlGlobal;

uint32_t TickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                               static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

// Keeps the clock within 0 to 2147483646, so it fits a signed 32-bit integer: a tick of 2147483650
// becomes 3.
uint32_t PumpClock() { return TickCount() % 2147483647u; }

void RemoveQuietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(FsPath(path), ignored);
}

// A folder that cannot be made is not reported here; in StartTask the open that follows fails and
// puts the errno in its error text.
void CreateFolderOf(const std::string& path) {
  const std::filesystem::path folder = FsPath(path).parent_path();
  std::error_code ignored;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
    std::filesystem::create_directories(folder, ignored);
  }
}

}  // namespace

DownloadManager& DownloadManager::GetInstance() {
  static DownloadManager instance;
  return instance;
}

DownloadManager::DownloadManager() = default;

DownloadManager::~DownloadManager() {
  running = false;
  // The tasks go while the multi handle and the flusher still exist, because FinishTask uses both.
  // It also returns their easy handles to the pool, which the loop below then cleans up.
  CancelAll(0);
  requests.ReleaseAll();
  for (CURL* handle : handlePool) curl_easy_cleanup(handle);
  // Flush jobs may still hold the shared waker after this object is gone, so it is detached before
  // the multi handle it wakes is freed.
  if (waker) waker->Detach();
  if (multi) curl_multi_cleanup(multi);
}

void DownloadManager::Init(DownloadHost* hostIn, DownloadSettings settingsIn) {
  host = hostIn;
  settings = std::move(settingsIn);
  activityUrl = settings.activityUrl;
  trackUrl = settings.trackUrl;
  const DownloadHost::EndpointOverrides overrides = host->GetEndpointOverrides();
  gateUrls = overrides.gateUrls.empty()
                 ? std::vector<std::string>{settings.directoryUrl, settings.directoryUrl}
                 : overrides.gateUrls;
  // A later worker of the same process takes the transfer handle of the first one on.
  if (multi == nullptr) {
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
    waker = std::make_shared<MultiWaker>(multi);
    flusher = std::make_unique<ChunkFlusher>(HashPool::Shared(), waker);
  }
  stats.totalBytes = 0;
  stats.downloadedBytes = 0;
  running = true;
  paused = false;
  triesPerServer = 3;
  downloadMode = kDownloadModeGame;
  pumpTick = 0;
  if (!overrides.trackUrl.empty()) trackUrl = overrides.trackUrl;
  requests.Configure(settings.caBundlePath, activityUrl, &trace);
  // Shutdown empties the pool, so an Init after it builds new handles, which carry the certificate
  // path and the low-speed limits of the settings just passed.
  FillHandlePool();
  trace.Reset(settings.saveFolder.empty() ? std::string()
                                          : (FsPath(settings.saveFolder) / "dltrace.log").string());
}

void DownloadManager::FillHandlePool() {
  for (int i = 0; i < kPoolSize; ++i) {
    CURL* handle = curl_easy_init();
    // A pool that is only partly filled is still usable: StartTask refills an empty pool and fails
    // the attempt only when even that gives no handle.
    if (!handle) return;
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_2_0);
    // Lets a new transfer wait for a connection that can be multiplexed instead of opening another
    // one; it works together with CURLPIPE_MULTIPLEX on the multi handle.
    curl_easy_setopt(handle, CURLOPT_PIPEWAIT, 1L);
    ApplyTransferSafety(handle, settings.caBundlePath);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &DownloadManager::OnChunkData);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedBytes);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, settings.lowSpeedSeconds);
    // libcurl calls the progress function set below only when NOPROGRESS is off.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &DownloadManager::OnTransferProgress);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, 500000L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its timeouts, which do not mix with a process of
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    handlePool.push_back(handle);
  }
}

void DownloadManager::SetDlcBaseUrls(const std::vector<std::string>& urls) {
  const DownloadHost::EndpointOverrides overrides = host->GetEndpointOverrides();
  dlcUrls = overrides.dlcUrls.empty() ? urls : overrides.dlcUrls;
}

void DownloadManager::Pump() {
  if (!running || Idle()) return;
  // Read once per round: the callbacks and the flush, speed and progress checks below all work
  // with this value, so time stands still for them within a round.
  pumpTick = PumpClock();
  // Waits for the sockets, at most 5 ms; a freshly added transfer asks for no wait at all.
  long timeout = -1;
  curl_multi_timeout(multi, &timeout);
  // A timeout of -1 (none set) or 200 becomes 5, 3 stays 3, and 0 skips the poll.
  if (timeout < 0 || timeout > 5) timeout = 5;
  if (timeout > 0) curl_multi_poll(multi, nullptr, 0, static_cast<int>(timeout), nullptr);
  // `running` is read again after each step because callbacks run inside these calls, and the rest
  // of the round must not go on once the manager has been stopped.
  if (!running) return;
  int active = 0;
  while (curl_multi_perform(multi, &active) == CURLM_CALL_MULTI_PERFORM) {
    if (!running) return;
  }
  if (!running) return;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg == CURLMSG_DONE) OnTransferDone(message);
    if (!running) return;
  }
  // The order matters. TakeFinished, called in here, is what ends InFlight for a flush, so the
  // parked chunks can move on in the same round; they may in turn reach the verifying list before
  // it is looked through. Starting tasks comes last and fills the slots that the steps above have
  // freed.
  RefreshFlushedRecords();
  ResolveFlushedChunks();
  ResolveVerifiedFiles();
  StartPendingTasks();
}

void DownloadManager::StartPendingTasks() {
  while (!paused && !pendingTasks.empty() && RunningCount() < kMaxRunningTasks && running) {
    DownloadTask* task = pendingTasks.front();
    pendingTasks.pop_front();
    std::string error;
    if (StartTask(*task, error)) {
      std::lock_guard<std::recursive_mutex> guard(lock);
      runningTasks.push_back(task);
      continue;
    }
    if (CountAttempt(*task)) {
      // The failed task holds neither file nor handle by now. It goes to the back, so the other
      // waiting tasks get their turn before its next attempt.
      pendingTasks.push_back(task);
    } else {
      FinishTask(task, -2, error, running, true);
    }
  }
}

size_t DownloadManager::RunningCount() {
  std::lock_guard<std::recursive_mutex> guard(lock);
  return runningTasks.size();
}

// ---- Statistics, pause, cancel -------------------------------------------------------------

void DownloadManager::ResetSpeedStats() { stats.ResetSpeed(TickCount()); }

void DownloadManager::AddSpeedSample(double bytesPerSecond) {
  int64_t remaining = 0, speed = 0;
  if (stats.AddSample(bytesPerSecond, pumpTick, paused, RunningCount(), remaining, speed)) {
    host->PostToMainWindow(kDownloadSpeedMessage, remaining, speed);
  }
}

void DownloadManager::ReportStepEvent(const std::string& text) {
  DownloadStatistics::Report report;
  if (!stats.Measure(TickCount(), host->GetDownloadLog().downloadSize, report)) return;
  host->ReportLauncherEvent("", report.speedText, report.sizeText, text, "");
}

void DownloadManager::ReportDownloadFinished(const std::string& actionId,
                                             const std::string& eventName) {
  DownloadHost::DownloadLog log = host->GetDownloadLog();
  DownloadStatistics::Report report;
  if (!stats.Measure(TickCount(), log.downloadSize, report)) return;
  log.downloadSpeed = report.speed;
  log.downloadSize = stats.statBytes;
  // The seconds add up over several reports, while speed and size are replaced by the latest
  // values.
  log.downloadTime += report.seconds;
  host->SetDownloadLog(log);
  const std::string seconds = std::to_string(report.seconds);
  host->ReportLauncherDetail(actionId, report.speedText, report.sizeText, seconds);
  host->ReportActivity(eventName, report.speedText, report.sizeText, seconds);
}

void DownloadManager::PauseAll() {
  paused = true;
  {
    std::lock_guard<std::recursive_mutex> guard(lock);
    for (DownloadTask* task : runningTasks) curl_easy_pause(task->easyHandle, CURLPAUSE_ALL);
  }
  host->PostToMainWindow(kDownloadPausedMessage, 0, 1);
  ReportStepEvent("pause");
  ReportDownloadFinished("15", "click_launch_pause_game");
}

void DownloadManager::ResumeAll() {
  // Cleared before the transfers are released: libcurl may deliver held data from inside
  // curl_easy_pause, and OnChunkData would hand it straight back while `paused` is set.
  paused = false;
  {
    // Data delivered during the loop reaches IsRunning, which takes this same lock on the same
    // thread; that works because the mutex is recursive.
    std::lock_guard<std::recursive_mutex> guard(lock);
    for (DownloadTask* task : runningTasks) curl_easy_pause(task->easyHandle, CURLPAUSE_CONT);
  }
  ResetSpeedStats();
  host->ReportLauncherDetail("16", "", "", "");
  host->ReportActivity("click_launch_continue_download_game", "", "", "");
  host->PostToMainWindow(kDownloadPausedMessage, 0, 0);
}

void DownloadManager::CancelAll(int mode) {
  // Bytes on their way to the disk still count: their records say so before the tasks go, and
  // whoever takes the resume files on asks only for the rest.
  if (flusher) {
    flusher->WaitAll();
    // Has to follow WaitAll and precede the loops below: freeing a task makes the flusher forget
    // it, and its flushed position would then never reach the resume file.
    RefreshFlushedRecords();
  }
  {
    std::lock_guard<std::recursive_mutex> guard(lock);
    for (DownloadTask* task : runningTasks) {
      // Only the record in memory goes. The resume file is not rewritten here, and FinishTask
      // leaves it alone because the message "cancel" is not empty.
      RemoveChunkRecord(task->localPath, task->chunkIndex);
      FinishTask(task, 0, "cancel", false, true);
    }
    runningTasks.clear();
  }
  for (DownloadTask* task : pendingTasks) {
    RemoveChunkRecord(task->localPath, task->chunkIndex);
    FinishTask(task, 0, "cancel", false, true);
  }
  pendingTasks.clear();
  for (DownloadTask* task : flushingTasks) FinishTask(task, 0, "cancel", false, true);
  flushingTasks.clear();
  for (DownloadTask* task : verifyingTasks) FinishTask(task, 0, "cancel", false, true);
  verifyingTasks.clear();
  // Also drops the records of the chunks that were waiting for a flush, which the loops above do
  // not remove one by one.
  chunkMap.clear();
  // The resume files stay, complete, for whoever takes them on.
  resumeWriter.WaitAll();
  paused = false;
  stats.ResetAll(TickCount());
  downloadMode = mode;
}

int64_t DownloadManager::SpeedLimitBytes(int mode) const {
  if (!host) return 0;
  const DownloadHost::SpeedLimit limit = host->GetSpeedLimit(mode);
  if (!limit.enabled) return 0;
  // The setting's unit is 204 bytes per second, computed in 32 bits.
  const int32_t bytes = static_cast<int32_t>(static_cast<uint32_t>(limit.speed) * 204u);
  // A speed of 100 gives 20400 bytes per second. A product that turns negative in 32 bits becomes
  // 0, which libcurl takes as no limit.
  return std::max<int64_t>(0, bytes);
}

void DownloadManager::ApplySpeedLimit(int mode) {
  // A changed limit of the other mode needs no action now, since StartTask reads the limit of the
  // current mode for each transfer it starts.
  if (mode != downloadMode) return;
  const curl_off_t limit = SpeedLimitBytes(mode);
  {
    std::lock_guard<std::recursive_mutex> guard(lock);
    for (DownloadTask* task : runningTasks) {
      curl_easy_setopt(task->easyHandle, CURLOPT_MAX_RECV_SPEED_LARGE, limit);
    }
  }
  // Samples taken under the old limit would otherwise still weigh on the speed shown.
  stats.ClearSamples();
}

void DownloadManager::Shutdown() {
  running = false;
  paused = true;
  // Returns the easy handles to the pool before the pool is cleaned up. The multi handle, the
  // waker and the flusher stay, and a later Init goes on using them.
  CancelAll(0);
  requests.DropQueue();
  requests.ReleaseAll();
  for (CURL* handle : handlePool) curl_easy_cleanup(handle);
  handlePool.clear();
}

bool DownloadManager::Request(const std::vector<std::string>& servers, const std::string& path,
                              const std::string& body, RequestDoneCallback onDone, int user) {
  return requests.Request(servers, triesPerServer, path, body, onDone, user);
}

// ---- File downloads ------------------------------------------------------------------------

bool DownloadManager::HasResumeInfo(const std::string& localPath, const std::string& md5) {
  // A write of the resume file may still be under way; the answer has to come from the finished
  // file.
  resumeWriter.Wait(localPath);
  return ::HasResumeInfo(localPath, md5);
}

void DownloadManager::DownloadFile(const std::vector<std::string>& servers, const std::string& url,
                                   const std::string& localPath, const std::string& md5,
                                   int64_t size, DownloadFinishedCallback onFinished,
                                   DownloadProgressCallback onProgress, int user, int tries,
                                   int serverIndex) {
  // The server list is copied once here; the chunks of the file and any later retry share that
  // copy.
  QueueFile(std::make_shared<const std::vector<std::string>>(servers), url, localPath, md5, size,
            onFinished, onProgress, user, tries, serverIndex);
}

void DownloadManager::QueueFile(const ServerList& servers, const std::string& url,
                                const std::string& localPath, const std::string& md5, int64_t size,
                                DownloadFinishedCallback onFinished,
                                DownloadProgressCallback onProgress, int user, int tries,
                                int serverIndex) {
  // Calls back on the spot, so a caller can get its result before DownloadFile has returned.
  auto report = [&](int code, const std::string& message) {
    if (onFinished) onFinished(user, code, url, message);
  };
  if (servers->empty()) {
    report(-1, "DownloadFile URL is empty");
    return;
  }
  if (size < 0) {
    report(-1, "DownloadFile size is negative");
    return;
  }
  std::string digest;
  int64_t byteCount = 0;
  // An empty file has no byte range to ask for (it would run from 0 to -1), so it is made locally
  // without a transfer.
  if (size == 0) {
    std::error_code ignored;
    if (!std::filesystem::exists(FsPath(localPath), ignored)) {
      CreateFolderOf(localPath);
      const int fd = ::open(FsPath(localPath).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (fd >= 0) ::close(fd);
    }
    if (!md5.empty() && !CheckFileMd5(localPath, md5, digest, byteCount)) {
      // A stale file left in the update folder would fail every retry: the entry is empty, so
      // is the file it wants.
      std::filesystem::resize_file(FsPath(localPath), 0, ignored);
      if (!CheckFileMd5(localPath, md5, digest, byteCount)) {
        report(-4, "check md5 error");
        return;
      }
    }
    report(0, "");
    return;
  }
  // Records left from an earlier run of the same path would mix with the new ones and keep the
  // file from ever looking complete. The wait lets ReadResumeFile see the last write whole.
  chunkMap.erase(localPath);
  resumeWriter.Wait(localPath);
  std::shared_ptr<FileVerifier> verifier;
  auto queue = [&](const ChunkRange& chunk) {
    DownloadTask* task = AddTask(servers, url, localPath, md5, chunk, size, onFinished, onProgress,
                                 user, tries, serverIndex);
    // `verifier` is captured by reference: it is still null for a download without md5, and
    // makeVerifier sets it before the first chunk is queued in the other cases.
    if (!verifier) return;
    task->verifier = verifier;
    verifier->TrackChunk(chunk.index, chunk.begin, chunk.end);
  };
  if (md5.empty()) {
    // Without an md5 the file is one chunk with no digest check and no resume file, so a new call
    // fetches it from the first byte.
    queue({0, 0, size - 1});
    return;
  }
  auto makeVerifier = [&] {
    verifier = std::make_shared<FileVerifier>(
        std::make_shared<StreamingFileDigest>(localPath, size, HashPool::Shared(), waker), size);
  };
  std::vector<ChunkRange> records;
  // The records list what is still missing. For 100 bytes with records 30-49 and 80-99, 40 bytes
  // are missing and 60 count as already on disk.
  if (ReadResumeFile(localPath, md5, size, records)) {
    makeVerifier();
    int64_t missing = 0;
    for (const ChunkRange& record : records) {
      queue(record);
      missing += record.end - record.begin + 1;
    }
    // Started only after the loop, when each missing chunk has been tracked and the verifier knows
    // which ranges are still to come.
    verifier->Start();
    CountBytesOnDisk(size - missing);
    return;
  }
  // Reached without a usable resume file: the file may already be complete from an earlier run,
  // and then it is counted and reported with no transfer.
  if (CheckFileMd5(localPath, md5, digest, byteCount)) {
    CountBytesOnDisk(byteCount);
    report(0, "");
    return;
  }
  makeVerifier();
  const int64_t chunkSize = settings.chunkSize;
  for (int64_t begin = 0, index = 0; begin < size; begin += chunkSize, ++index) {
    // The end is inclusive and the last chunk is cut to the file: 2500 bytes with a chunk size of
    // 1000 give 0-999, 1000-1999 and 2000-2499.
    queue({static_cast<int>(index), begin, std::min(begin + chunkSize, size) - 1});
  }
  verifier->Start();
  // Written before the first transfer starts, from the records AddTask has just added, so a stop
  // at a later moment finds a list of chunks to go on with.
  WriteResumeFile(localPath, md5, chunkMap[localPath]);
}

DownloadTask* DownloadManager::AddTask(const ServerList& servers, const std::string& url,
                                       const std::string& localPath, const std::string& md5,
                                       const ChunkRange& chunk, int64_t size,
                                       DownloadFinishedCallback onFinished,
                                       DownloadProgressCallback onProgress, int user, int tries,
                                       int serverIndex) {
  // The manager owns the task through a raw pointer that moves from list to list; FinishTask with
  // `free` set deletes it.
  auto* task = new DownloadTask;
  task->manager = this;
  task->url = url;
  task->servers = servers;
  task->localPath = localPath;
  task->md5 = md5;
  task->chunkIndex = chunk.index;
  task->position = chunk.begin;
  task->end = chunk.end;
  task->fileSize = size;
  task->onFinished = onFinished;
  task->onProgress = onProgress;
  task->user = user;
  task->tries = tries;
  task->serverIndex = serverIndex;
  task->lastFlushTick = PumpClock();
  pendingTasks.push_back(task);
  AddChunkRecord(localPath, chunk);
  return task;
}

void DownloadManager::AddChunkRecord(const std::string& localPath, const ChunkRange& chunk) {
  chunkMap[localPath].push_back(chunk);
}

// Returns how many chunks of the file are still open. CheckChunkDone relies on 0 meaning that the
// removed chunk was the last, and an unknown path gives 0 as well.
size_t DownloadManager::RemoveChunkRecord(const std::string& localPath, int chunkIndex) {
  auto entry = chunkMap.find(localPath);
  if (entry == chunkMap.end()) return 0;
  std::vector<ChunkRange>& records = entry->second;
  auto found = std::find_if(records.begin(), records.end(),
                            [&](const ChunkRange& r) { return r.index == chunkIndex; });
  if (found != records.end()) records.erase(found);
  return records.size();
}

bool DownloadManager::IsLastOpenChunk(const DownloadTask& task) const {
  auto entry = chunkMap.find(task.localPath);
  // The task's own record is still in the list at this point, since CheckChunkDone removes it
  // later; one record left therefore means no other chunk is open.
  return task.Complete() && (entry == chunkMap.end() || entry->second.size() <= 1);
}

void DownloadManager::RefreshResumeRecord(DownloadTask& task, int64_t begin) {
  if (task.md5.empty()) return;  // unverified downloads keep no resume file
  std::lock_guard<std::mutex> guard(task.taskLock);
  auto entry = chunkMap.find(task.localPath);
  if (entry == chunkMap.end()) return;
  for (ChunkRange& record : entry->second) {
    if (record.index != task.chunkIndex) continue;
    // A record moves only forward. Two flushes of one task can be in flight together, so a flush
    // up to 500 may be handed out when 800 is already recorded, and it then changes nothing.
    if (record.begin >= begin) return;
    record.begin = begin;
    record.end = task.end;
    // Writes the records of all open chunks of the file, not just the one that moved.
    resumeWriter.Write(task.localPath, task.md5, entry->second);
    return;
  }
}

void DownloadManager::RefreshFlushedRecords() {
  // The task pointers are valid here: FinishTask makes the flusher forget a task before deleting
  // it, and TakeFinished leaves out forgotten ones.
  for (const auto& [task, position] : flusher->TakeFinished()) RefreshResumeRecord(*task, position);
}

void DownloadManager::CountBytesOnDisk(int64_t n) {
  stats.CountBytes(n);
  if (host) {
    // Bytes found on disk also move downloadSize in the log, the value the reports pass to
    // Measure. CountFetchedBytes leaves it alone, which keeps bytes that were really transferred
    // apart from these.
    DownloadHost::DownloadLog log = host->GetDownloadLog();
    log.downloadSize = stats.downloadedBytes;
    host->SetDownloadLog(log);
  }
  PostProgressWhenDue();
}

void DownloadManager::CountFetchedBytes(int64_t n) {
  stats.CountBytes(n);
  PostProgressWhenDue();
}

void DownloadManager::PostProgressWhenDue() {
  if (host && stats.TakeProgressTurn(pumpTick, paused)) {
    host->PostToMainWindow(kDownloadProgressMessage, stats.totalBytes, stats.downloadedBytes);
  }
}

bool DownloadManager::StartTask(DownloadTask& task, std::string& error) {
  error.clear();
  const curl_off_t limit = SpeedLimitBytes(downloadMode);
  std::string url;
  try {
    CreateFolderOf(task.localPath);
    // Closes what an earlier attempt may have left open, without a callback and without freeing
    // the task.
    FinishTask(&task, 0, "prepare", false, false);
    // Opened without O_TRUNC, because other chunks write to the same file and resumed bytes must
    // survive.
    task.file = ::open(FsPath(task.localPath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (task.file < 0) {
      error = "open:(" + task.localPath + ") failed,errno:" + std::to_string(errno);
      return false;
    }
    if (handlePool.empty()) FillHandlePool();
    if (handlePool.empty()) throw std::runtime_error("curl_easy_init failed");
    task.easyHandle = handlePool.front();
    handlePool.pop_front();
    // An index outside the server list makes at() throw, and the handler below turns that into a
    // failed attempt.
    url = JoinUrl(task.servers->at(static_cast<size_t>(task.serverIndex)), task.url);
    if (host && host->UseWebExtraParam()) url += "?t=" + std::to_string(pumpTick);
    // Both ends of an HTTP range are inclusive: "0-999" asks for 1000 bytes. After a retry or a
    // resume it starts at the first byte not yet written.
    const std::string range = std::to_string(task.position) + "-" + std::to_string(task.end);
    CURL* handle = task.easyHandle;
    // A pooled handle still carries the values of its last task, so each setting that depends on
    // the task is set anew. libcurl copies the URL and range strings, which may go out of scope
    // after this.
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &task);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &task);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_RANGE, range.c_str());
    curl_easy_setopt(handle, CURLOPT_MAX_RECV_SPEED_LARGE, limit);
    task.errorText[0] = '\0';
    // This buffer is not copied: libcurl writes into the task, so the handle has to leave the
    // multi handle before the task is deleted, as FinishTask does.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, task.errorText);
    // Requeue compares the position with this to see whether the attempt made progress.
    task.attemptStart = task.position;
    // The once-a-second flush counts from the start of the transfer, not from the queuing.
    task.lastFlushTick = pumpTick;
    task.answerChecked = false;
    task.refusal.clear();
    const CURLMcode added = curl_multi_add_handle(multi, handle);
    if (added != CURLM_OK) throw std::runtime_error(curl_multi_strerror(added));
    return true;
  } catch (const std::exception& e) {
    FinishTask(&task, -1, "start task failed", false, false);
    error = e.what();
    AppendTrace("start task failed:" + task.url + ":" + error + "\n");
    return false;
  }
}

// Releases the task's file and handle, then optionally reports and deletes it. The message steers
// it too: only code 0 with an empty message means a finished file and removes the resume file, so
// words such as "post", "waiting" or "cancel" keep it.
void DownloadManager::FinishTask(DownloadTask* task, int code, const std::string& message,
                                 bool notify, bool free) {
  if (task->file >= 0) {
    ::close(task->file);
    task->file = -1;
  }
  if (task->easyHandle) {
    // The handle must leave the multi handle before it goes back to the pool, where the next task
    // may pick it up and add it again.
    curl_multi_remove_handle(multi, task->easyHandle);
    handlePool.push_back(task->easyHandle);
    task->easyHandle = nullptr;
  }
  if (notify && task->onFinished) task->onFinished(task->user, code, task->url, message);
  if (code == 0 && message.empty()) {
    // A write still queued could bring the resume file back after its removal, so it is waited for
    // first.
    resumeWriter.Wait(task->localPath);
    RemoveResumeFile(task->localPath);
  }
  if (free) {
    // A flush in flight keeps a raw pointer to the task, which has to be cleared before the
    // delete.
    if (flusher) flusher->Forget(task);
    delete task;
  }
}

bool DownloadManager::IsRunning(const DownloadTask* task) {
  std::lock_guard<std::recursive_mutex> guard(lock);
  return std::find(runningTasks.begin(), runningTasks.end(), task) != runningTasks.end();
}

bool DownloadManager::CountAttempt(DownloadTask& task) {
  // With 3 tries and 2 servers, the third failure moves on to the second server and the sixth
  // returns false. Requeue can set the count back in between.
  if (++task.tries >= triesPerServer) {
    task.tries = 0;
    ++task.serverIndex;
  }
  return task.serverIndex < static_cast<int>(task.servers->size());
}

// Only the answer to the asked range is written: 206 starting at the position, or 200 (the
// whole file) when the position is 0. An error page never reaches the file.
bool DownloadManager::AcceptAnswer(DownloadTask& task) {
  long status = 0;
  curl_easy_getinfo(task.easyHandle, CURLINFO_RESPONSE_CODE, &status);
  // The body may run past this chunk, for example 5000 bytes for the chunk 0-999; OnChunkData
  // stops at the chunk's end.
  if (status == 200 && task.position == 0) return true;
  if (status == 206) {
    curl_header* header = nullptr;
    if (curl_easy_header(task.easyHandle, "Content-Range", 0, CURLH_HEADER, -1, &header) !=
        CURLHE_OK) {
      task.refusal = "206 without Content-Range";
      return false;
    }
    // Only the start is compared. Bytes beyond the chunk are cut off in OnChunkData, and an answer
    // that stops early is found by CheckChunkDone and requeued.
    if (ParseContentRange(header->value).first == task.position) return true;
    task.refusal = "Content-Range " + std::string(header->value) + " does not start at " +
                   std::to_string(task.position);
    return false;
  }
  task.refusal = "answer with HTTP status " + std::to_string(status) + " not written";
  return false;
}

// The write callback of libcurl: returning fewer bytes than were delivered ends the transfer with
// a write error, which OnTransferDone then sorts out by the task's position.
size_t DownloadManager::OnChunkData(char* data, size_t size, size_t count, void* user) {
  auto* task = static_cast<DownloadTask*>(user);
  if (!task || !task->manager->running) return 0;
  DownloadManager& manager = *task->manager;
  if (!manager.IsRunning(task)) {
    manager.AppendTrace("non work task:" + std::to_string(static_cast<int32_t>(task->file)) +
                        ":begin:" + std::to_string(task->position) +
                        ":end:" + std::to_string(task->end) + "\n");
    return 0;
  }
  // A transfer paused before it had connected is not held by the engine's own pause: its data
  // would be written during the pause. Handing the data back pauses it here, and the resume
  // delivers it again.
  if (manager.paused) return CURL_WRITEFUNC_PAUSE;
  // Checked once per attempt, at the first data, when the status and headers are known and nothing
  // has been written yet.
  if (!task->answerChecked) {
    if (!manager.AcceptAnswer(*task)) return 0;
    task->answerChecked = true;
  }
  // Bytes past the chunk's end are not taken; libcurl then ends the transfer.
  const int64_t n =
      std::min<int64_t>(static_cast<int64_t>(size * count), task->end - task->position + 1);
  // With position 990, end 999 and 64 bytes delivered, n is 10; 10 is written and returned, and
  // since that is less than 64 the transfer ends. At 1000 nothing is left to take.
  if (n <= 0) return 0;
  // Writes at an explicit offset, so the chunks of one file fill their own ranges in whatever
  // order their data arrives.
  const ssize_t written = ::pwrite(task->file, data, static_cast<size_t>(n), task->position);
  if (written != n) {
    // A failed or short write ends the attempt; the retry starts again at the position.
    manager.AppendTrace("recv write failed:" + task->url + ":" + std::to_string(n) + ":begin:" +
                        std::to_string(task->position) + ":end:" + std::to_string(task->end) +
                        ":errno:" + std::to_string(written < 0 ? errno : 0) + "\n");
    return 0;
  }
  // The position moves only after a full write, and the verifier hears of it after that, so it is
  // never told of bytes that are not in the file.
  task->position += n;
  if (task->verifier) task->verifier->Advance(task->chunkIndex, task->position);
  if (manager.pumpTick - task->lastFlushTick >= 1000 || task->Complete()) {
    task->lastFlushTick = manager.pumpTick;
    // The flush keeps a resume record from claiming bytes a power loss could take back. It runs
    // off this thread and the record follows once it is done; a complete chunk keeps its record
    // in the file until then. The file's last open chunk needs neither: the whole file is
    // verified next, and a download stopped before that resumes at the chunk's last record.
    if (!task->Complete()) {
      manager.flusher->Start(task, task->file, task->position);
    } else if (!manager.IsLastOpenChunk(*task)) {
      manager.flusher->StartFinal(task, task->file, task->position);
    }
  }
  manager.CountFetchedBytes(n);
  return static_cast<size_t>(n);
}

int DownloadManager::OnTransferProgress(void* user, curl_off_t, curl_off_t, curl_off_t,
                                        curl_off_t) {
  auto* task = static_cast<DownloadTask*>(user);
  if (!task || !task->onProgress || !task->manager->IsRunning(task)) return 0;
  curl_off_t speed = 0;
  if (curl_easy_getinfo(task->easyHandle, CURLINFO_SPEED_DOWNLOAD_T, &speed) != CURLE_OK) {
    return 0;
  }
  // Progress calls come from several transfers in turn, so this names the file that reported last.
  // Returning 0 lets the transfer go on.
  task->manager->stats.currentPath = task->localPath;
  task->onProgress(task->user, static_cast<double>(speed));
  return 0;
}

void DownloadManager::OnTransferDone(CURLMsg* message) {
  CURL* handle = message->easy_handle;
  // Copied at once, because the message is no longer valid after FinishTask has removed the handle
  // from the multi handle.
  const CURLcode result = message->data.result;
  DownloadTask* task = nullptr;
  {
    std::lock_guard<std::recursive_mutex> guard(lock);
    auto found = std::find_if(runningTasks.begin(), runningTasks.end(),
                              [&](DownloadTask* t) { return t->easyHandle == handle; });
    if (found != runningTasks.end()) {
      task = *found;
      // Taken off the list first, which frees its slot for StartPendingTasks and keeps the task
      // from being found twice.
      runningTasks.erase(found);
    }
  }
  if (!task) {
    AppendTrace("handle task but not found:" +
                std::to_string(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle))) + "\n");
    return;
  }
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // Has to run before FinishTask, which returns the handle to the pool and clears the pointer that
  // this check reads the answer header through.
  const std::string beyondFile = RangeBeyondFile(*task, status);
  FinishTask(task, 0, "post", false, false);
  if (!beyondFile.empty()) {
    FailFile(task, std::to_string(static_cast<int>(result)) + "," + std::to_string(status) + "," +
                       beyondFile);
    return;
  }
  const bool failed = result != CURLE_OK || (status != 200 && status != 206);
  // A complete chunk counts as done whatever libcurl reports: cutting off surplus bytes in
  // OnChunkData ends the transfer with a write error although all wanted bytes are on disk.
  if (failed && !task->Complete()) {
    if (Requeue(task)) return;
    std::string text = std::to_string(static_cast<int>(result)) + "," + std::to_string(status);
    const std::string detail = !task->refusal.empty() ? task->refusal
                               : result != CURLE_OK ? TransferFailureReason(result, task->errorText)
                                                    : std::string();
    if (!detail.empty()) text += "," + detail;
    AppendTrace(task->url + ":" + text + "\n");
    FinishTask(task, -3, text, running, true);
    return;
  }
  if (task->md5.empty()) {
    FinishTask(task, 0, "", running, true);
    return;
  }
  if (task->Complete() && flusher->InFlight(task)) {
    // Going on now would remove the chunk's record, and the next resume file written for a sibling
    // chunk would leave it out before its bytes are durable. ResolveFlushedChunks takes the task
    // up again.
    flushingTasks.push_back(task);
    return;
  }
  ChunkTransferred(task);
}

// Only the task of the file's last chunk goes on to verification and reports to the caller; the
// tasks of earlier chunks are freed silently. A transfer that ended without error but short of its
// end is queued again for the rest.
void DownloadManager::ChunkTransferred(DownloadTask* task) {
  switch (CheckChunkDone(*task)) {
    case 1:
      VerifyFile(task);
      break;
    case 0:
      FinishTask(task, 0, "waiting", false, true);
      break;
    default:
      if (!Requeue(task)) {
        FinishTask(task, -1,
                   "incomplete:" + std::to_string(task->position) + "-" + std::to_string(task->end),
                   running, true);
      }
  }
}

bool DownloadManager::Requeue(DownloadTask* task) {
  // An attempt that got from 500 to 900 starts the count anew, so a shaky connection that still
  // moves forward does not use up its tries. The server index is kept.
  if (task->position > task->attemptStart) task->tries = 0;
  if (!CountAttempt(*task)) return false;
  pendingTasks.push_back(task);
  return true;
}

std::string DownloadManager::RangeBeyondFile(const DownloadTask& task, long status) const {
  // A 416 answer means that the asked range does not exist on the server. OnTransferDone takes a
  // non-empty text as final and fails the file instead of trying again.
  if (status != 416) return "";
  std::string text = "range " + std::to_string(task.attemptStart) + "-" + std::to_string(task.end) +
                     " lies beyond the file on the server";
  curl_header* header = nullptr;
  if (curl_easy_header(task.easyHandle, "Content-Range", 0, CURLH_HEADER, -1, &header) ==
      CURLHE_OK) {
    if (const int64_t serverSize = ParseContentRange(header->value).fileSize; serverSize >= 0) {
      text += " (" + std::to_string(serverSize) + " bytes there, " + std::to_string(task.fileSize) +
              " in the version map)";
    }
  }
  return text;
}

// Gives up the file as a whole and reports it once. OnTransferDone has already taken `task` off
// the running list, so the loops free only its sibling chunks. The verifying list needs no look,
// since a file gets there only when none of its records is left.
void DownloadManager::FailFile(DownloadTask* task, const std::string& text) {
  const std::string localPath = task->localPath;
  auto cancelOfFile = [&](auto& tasks) {
    for (auto it = tasks.begin(); it != tasks.end();) {
      if ((*it)->localPath != localPath) {
        ++it;
        continue;
      }
      FinishTask(*it, 0, "cancel", false, true);
      it = tasks.erase(it);
    }
  };
  {
    std::lock_guard<std::recursive_mutex> guard(lock);
    cancelOfFile(runningTasks);
  }
  cancelOfFile(pendingTasks);
  cancelOfFile(flushingTasks);
  chunkMap.erase(localPath);
  AppendTrace(task->url + ":" + text + "\n");
  FinishTask(task, -3, text, running, true);
}

int DownloadManager::CheckChunkDone(DownloadTask& task) {
  if (!task.Complete()) {
    AppendTrace(task.url + ":" + std::to_string(task.position) + "<=" + std::to_string(task.end) +
                "\n");
    return -1;
  }
  // Three chunks that finish in turn leave 2, 1 and 0 records and so give 0, 0 and 1; the last
  // value sends the file to verification.
  return RemoveChunkRecord(task.localPath, task.chunkIndex) > 0 ? 0 : 1;
}

void DownloadManager::VerifyFile(DownloadTask* task) {
  std::string digest;
  if (task->verifier->TakeDigest(digest)) {
    FinishVerifiedFile(task, digest);
  } else {
    // The digest is not ready yet; ResolveVerifiedFiles asks again in each round of Pump.
    verifyingTasks.push_back(task);
  }
}

void DownloadManager::ResolveVerifiedFiles() {
  std::string digest;
  // The search stops at the first task whose digest is ready, so `digest` belongs to the task that
  // TakeFirst returns.
  auto ready = [&digest](DownloadTask* task) { return task->verifier->TakeDigest(digest); };
  while (running) {
    DownloadTask* task = TakeFirst(verifyingTasks, ready);
    if (!task) return;
    FinishVerifiedFile(task, digest);
  }
}

void DownloadManager::ResolveFlushedChunks() {
  auto flushed = [this](DownloadTask* task) { return !flusher->InFlight(task); };
  // `running` is tested for each task, because handling one may call back into the application,
  // which may stop the manager.
  while (running) {
    DownloadTask* task = TakeFirst(flushingTasks, flushed);
    if (!task) return;
    ChunkTransferred(task);
  }
}

DownloadTask* DownloadManager::TakeFirst(std::list<DownloadTask*>& tasks,
                                         const std::function<bool(DownloadTask*)>& ready) {
  auto found = std::find_if(tasks.begin(), tasks.end(), ready);
  if (found == tasks.end()) return nullptr;
  DownloadTask* task = *found;
  // Off the list before the caller handles it, since handling may delete the task.
  tasks.erase(found);
  return task;
}

void DownloadManager::FinishVerifiedFile(DownloadTask* task, const std::string& digest) {
  if (digest == task->md5) {
    FinishTask(task, 0, "", running, true);
    return;
  }
  AppendTrace(task->url + ":" + task->md5 + "!=" + digest + "\n");
  RetryWholeFile(task);
}

// A wrong digest does not tell which chunk is bad, so the file and its resume file are removed and
// all of it is fetched again.
void DownloadManager::RetryWholeFile(DownloadTask* task) {
  if (!CountAttempt(*task)) {
    FinishTask(task, -4, "check md5 error", running, true);
    return;
  }
  resumeWriter.Wait(task->localPath);
  RemoveQuietly(task->localPath);
  RemoveResumeFile(task->localPath);
  // The tries and server index go along, so repeated mismatches add up and end in the -4 above.
  QueueFile(task->servers, task->url, task->localPath, task->md5, task->fileSize, task->onFinished,
            task->onProgress, task->user, task->tries, task->serverIndex);
  // The file's bytes have been counted once and will be counted again: for 1000 bytes the sum
  // drops by 1000 now and regains them during the retry.
  stats.CountBytes(-task->fileSize);
  PostProgressWhenDue();
  // Comes last, because QueueFile was given references to strings inside this task.
  FinishTask(task, 0, "replace", false, true);
}
