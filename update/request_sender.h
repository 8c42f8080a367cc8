#pragma once

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "update/download_types.h"

class TraceLog;

// The blocking exchanges of the transfer engine, outside its multi handle: requests whose JSON
// answer is kept in memory, and JSON bodies posted at once or through a queue per URL.
// Worker thread only.
class RequestSender {
 public:
  // Answers larger than this fail the attempt.
  static constexpr size_t kMaxAnswerBytes = 64u << 20;

  // running: the manager's run flag; clearing it ends retries and suppresses callbacks.
  explicit RequestSender(const std::atomic<bool>& running) : running_(running) {}
  ~RequestSender();
  RequestSender(const RequestSender&) = delete;
  RequestSender& operator=(const RequestSender&) = delete;

  // trace (borrowed, may be null): the download log, which names requests refused for their
  // scheme.
  void Configure(std::string caBundlePath, std::string activityUrl, const TraceLog* trace);

  // Fetches path from baseUrls (triesPerServer attempts on each, in order) and reports the last
  // attempt to onDone. false only when baseUrls is empty.
  bool Request(const std::vector<std::string>& baseUrls, int triesPerServer,
               const std::string& path, const std::string& body, RequestDoneCallback onDone,
               int user);
  // One exchange with a full URL; the outcome is not reported. The activity URL takes the body
  // as its query string (GET); any other URL gets a JSON POST.
  void SendJson(const std::string& body, const std::string& url);
  void PostJson(const std::string& body, const std::string& url, bool immediate);
  // Sends the first queued body of the first URL (in URL order) that has one.
  void SendQueuedJson();
  void ReleaseRequestHandle(CURL* handle);
  void ReleaseAll();
  void DropQueue() { jsonQueue_.clear(); }

  const std::string& lastResponse() const { return lastResponse_; }
  const std::map<std::string, std::deque<std::string>>& jsonQueue() const { return jsonQueue_; }

 private:
  struct MemoryBuffer {
    const std::atomic<bool>* running = nullptr;
    std::string bytes;
  };
  static size_t OnMemoryData(char* data, size_t size, size_t count, void* user);
  static size_t OnJsonResponseData(char* data, size_t size, size_t count, void* user);
  CURL* NewHandle();
  void TraceRefusedScheme(const std::string& url, CURLcode result) const;

  const std::atomic<bool>& running_;
  std::string caBundlePath_;
  std::string activityUrl_;
  const TraceLog* trace_ = nullptr;
  std::list<CURL*> requestHandles_;  // handles of exchanges in progress, cleaned up on release
  std::map<std::string, std::deque<std::string>> jsonQueue_;
  std::string lastResponse_;
};
