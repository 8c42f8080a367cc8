#include "update/request_sender.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "update/trace_log.h"
#include "update/transfer_safety.h"
#include "update/url_join.h"
#include "update/version_map.h"

RequestSender::~RequestSender() { ReleaseAll(); }

void RequestSender::Configure(std::string caBundlePath, std::string activityUrl,
                              const TraceLog* trace) {
  caBundlePath_ = std::move(caBundlePath);
  activityUrl_ = std::move(activityUrl);
  trace_ = trace;
}

void RequestSender::TraceRefusedScheme(const std::string& url, CURLcode result) const {
  if (result != CURLE_UNSUPPORTED_PROTOCOL || trace_ == nullptr) return;
  trace_->Append(url + ":" + TransferFailureReason(result, nullptr) + "\n");
}

CURL* RequestSender::NewHandle() {
  CURL* handle = curl_easy_init();
  if (handle) requestHandles_.push_back(handle);
  return handle;
}

void RequestSender::ReleaseRequestHandle(CURL* handle) {
  auto found = std::find(requestHandles_.begin(), requestHandles_.end(), handle);
  if (found == requestHandles_.end()) return;
  requestHandles_.erase(found);
  curl_easy_cleanup(handle);
}

void RequestSender::ReleaseAll() {
  for (CURL* handle : requestHandles_) curl_easy_cleanup(handle);
  requestHandles_.clear();
}

size_t RequestSender::OnMemoryData(char* data, size_t size, size_t count, void* user) {
  auto* buffer = static_cast<MemoryBuffer*>(user);
  if (!buffer || !buffer->running || !*buffer->running) return 0;
  const size_t n = size * count;
  if (buffer->bytes.size() + n > kMaxAnswerBytes) return 0;
  try {
    buffer->bytes.append(data, n);
  } catch (const std::exception&) {
    return 0;
  }
  return n;
}

bool RequestSender::Request(const std::vector<std::string>& baseUrls, int triesPerServer,
                            const std::string& path, const std::string& body,
                            RequestDoneCallback onDone, int user) {
  // The text the callers show as the detail of a failed request.
  const std::string reportedUrl = JoinUrl(path, body);
  if (baseUrls.empty()) {
    if (onDone) onDone(user, -1, reportedUrl, nullptr, 0, "DownloadMemory URL is empty");
    return false;
  }
  int code = 0;
  std::string error;
  MemoryBuffer buffer;
  buffer.running = &running_;
  size_t server = 0;
  int tries = 0;
  while (true) {
    code = 0;
    error.clear();
    buffer.bytes.clear();
    CURL* handle = nullptr;
    try {
      handle = NewHandle();
      if (!handle) throw std::runtime_error("curl_easy_init failed");
      const std::string url = JoinUrl(baseUrls[server], path);
      curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
      ApplyTransferSafety(handle, caBundlePath_);
      curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &RequestSender::OnMemoryData);
      curl_easy_setopt(handle, CURLOPT_WRITEDATA, &buffer);
      curl_easy_setopt(handle, CURLOPT_USERAGENT, "libcurl-agent/1.0");
      curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 10L);
      curl_easy_setopt(handle, CURLOPT_TIMEOUT, 60L);
      curl_easy_setopt(handle, CURLOPT_TCP_KEEPALIVE, 1L);
      curl_easy_setopt(handle, CURLOPT_TCP_KEEPIDLE, 120L);
      curl_easy_setopt(handle, CURLOPT_TCP_KEEPINTVL, 20L);
      curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
      curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
      if (!body.empty()) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      }
      const CURLcode result = curl_easy_perform(handle);
      long status = 0;
      curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
      ReleaseRequestHandle(handle);
      std::string jsonErrors;
      if (result == CURLE_OK && status == 200 &&
          IsJsonText(buffer.bytes.data(), static_cast<int64_t>(buffer.bytes.size()), jsonErrors)) {
        break;
      }
      code = -2;
      error = result != CURLE_OK ? TransferFailureReason(result, nullptr) : std::to_string(status);
      TraceRefusedScheme(url, result);
    } catch (const std::exception& e) {
      ReleaseRequestHandle(handle);
      code = -1;
      error = e.what();
    }
    if (++tries >= triesPerServer) {
      tries = 0;
      ++server;
    }
    if (server >= baseUrls.size() || !running_) break;
  }
  if (onDone && running_) {
    onDone(user, code, reportedUrl, buffer.bytes.c_str(), static_cast<int>(buffer.bytes.size()),
           error);
  }
  return true;
}

size_t RequestSender::OnJsonResponseData(char* data, size_t size, size_t count, void* user) {
  auto* response = static_cast<std::string*>(user);
  const size_t n = size * count;
  if (response->size() + n > kMaxAnswerBytes) return 0;
  response->append(data, n);
  return n;
}

void RequestSender::SendJson(const std::string& body, const std::string& url) {
  CURL* handle = nullptr;
  curl_slist* headers = nullptr;
  try {
    handle = NewHandle();
    if (!handle) return;
    headers = curl_slist_append(nullptr, "Content-Type:application/json; charset=UTF-8");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_HEADER, 0L);
    // The body is sent up to its first NUL, as a C string would be.
    const std::string text = body.substr(0, body.find('\0'));
    std::string target = url;
    if (url == activityUrl_) {
      target = url + "?" + text;
      curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    } else {
      curl_easy_setopt(handle, CURLOPT_POST, 1L);
      curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, text.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_URL, target.c_str());
    ApplyTransferSafety(handle, caBundlePath_);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 0L);
    lastResponse_.clear();
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &RequestSender::OnJsonResponseData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &lastResponse_);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 6L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 6L);
    TraceRefusedScheme(target, curl_easy_perform(handle));
  } catch (const std::exception&) {
    // The outcome of a telemetry post is not reported to anybody.
  }
  ReleaseRequestHandle(handle);
  curl_slist_free_all(headers);
}

void RequestSender::PostJson(const std::string& body, const std::string& url, bool immediate) {
  if (immediate) {
    SendJson(body, url);
    return;
  }
  jsonQueue_[url].push_back(body);
}

void RequestSender::SendQueuedJson() {
  for (auto& [url, bodies] : jsonQueue_) {
    if (bodies.empty()) continue;
    const std::string body = std::move(bodies.front());
    bodies.pop_front();
    SendJson(body, url);
    return;
  }
}
