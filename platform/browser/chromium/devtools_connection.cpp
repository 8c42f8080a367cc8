/*
 * Pairs commands with their answers over two descriptors. Send files the callback under a fresh id
 * and writes the command on the caller's thread; Read, on the reader thread, cuts the answer
 * stream into messages, and Dispatch hands each to its callback or, when it has no integer id, to
 * the sink. writeLock_ covers writing and stopped_, waitingLock_ the ids and callbacks; Send takes
 * them one after the other, never nested, and no callback runs under either.
 */
#include "platform/browser/chromium/devtools_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <future>

#include "platform/browser/chromium/devtools_framer.h"

namespace platform {

DevToolsConnection::DevToolsConnection(int commandFd, int answerFd, EventSink sink,
                                       std::function<void()> closed)
    : commandFd_(commandFd),
      answerFd_(answerFd),
      sink_(std::move(sink)),
      closed_(std::move(closed)) {
  // Without a wake pipe both ends stay -1, and the reader polls only the answer descriptor.
  if (pipe2(wakeFds_, O_CLOEXEC) != 0) wakeFds_[0] = wakeFds_[1] = -1;
  reader_ = std::thread([this] { Read(); });
}

DevToolsConnection::~DevToolsConnection() {
  // Stop and join come before the closing, as the reader polls wakeFds_ until it ends. A thread
  // cannot join itself, so no callback may destroy the connection.
  Stop();
  reader_.join();
  for (int fd : wakeFds_)
    if (fd >= 0) close(fd);
}

void DevToolsConnection::Stop() {
  {
    std::lock_guard<std::mutex> guard(writeLock_);
    if (stopped_) return;
    stopped_ = true;
  }
  if (wakeFds_[1] >= 0) (void)!write(wakeFds_[1], "x", 1);
}

bool DevToolsConnection::WriteAll(const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t done = write(commandFd_, bytes.data() + written, bytes.size() - written);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    written += static_cast<size_t>(done);
  }
  return true;
}

bool DevToolsConnection::Send(const std::string& method, Json::Value params,
                              const std::string& sessionId, ReplyCallback reply) {
  Json::Value message;
  message["method"] = method;
  message["params"] = params.isNull() ? Json::Value(Json::objectValue) : std::move(params);
  if (!sessionId.empty()) message["sessionId"] = sessionId;
  int id = 0;
  {
    std::lock_guard<std::mutex> guard(waitingLock_);
    id = nextId_++;
    // Filed before the write, since the answer can reach the reader before WriteAll returns, and
    // Dispatch drops an answer whose id it does not find.
    waiting_[id] = std::move(reply);
  }
  message["id"] = id;
  bool written = false;
  {
    std::lock_guard<std::mutex> guard(writeLock_);
    written = !stopped_ && WriteAll(DevToolsFramer::Encode(message));
  }
  if (written) return true;
  std::lock_guard<std::mutex> guard(waitingLock_);
  waiting_.erase(id);
  return false;
}

DevToolsReply DevToolsConnection::Call(const std::string& method, Json::Value params,
                                       const std::string& sessionId,
                                       std::chrono::milliseconds limit) {
  // Shared with the callback, which stays in waiting_ after a timeout: a late answer then sets a
  // promise that still exists, though nobody reads it.
  auto answer = std::make_shared<std::promise<DevToolsReply>>();
  std::future<DevToolsReply> answered = answer->get_future();
  if (!Send(method, std::move(params), sessionId,
            [answer](const DevToolsReply& reply) { answer->set_value(reply); })) {
    return DevToolsReply{false, {}, "the pipe is closed"};
  }
  if (answered.wait_for(limit) != std::future_status::ready)
    return DevToolsReply{false, {}, method + " got no answer in time"};
  return answered.get();
}

void DevToolsConnection::Read() {
  DevToolsFramer framer;
  char buffer[64 * 1024];
  for (;;) {
    pollfd fds[2] = {{answerFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
    const int ready = poll(fds, wakeFds_[0] >= 0 ? 2 : 1, -1);
    if (ready < 0 && errno == EINTR) continue;
    // A wake wins over answer bytes ready at the same time; the commands they answer are failed
    // below. With one descriptor polled, fds[1].revents keeps its initial 0.
    if (ready < 0 || (fds[1].revents & POLLIN) != 0) break;
    const ssize_t got = read(answerFd_, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) break;
    for (const Json::Value& message : framer.Feed(std::string_view(buffer, size_t(got))))
      Dispatch(message);
  }
  {
    // Set before FailWaiting: a Send that files its callback after the swap finds stopped_ and
    // takes the entry out itself, so none is left waiting.
    std::lock_guard<std::mutex> guard(writeLock_);
    stopped_ = true;
  }
  FailWaiting("the pipe closed");
  if (closed_) closed_();
}

void DevToolsConnection::Dispatch(const Json::Value& message) {
  const Json::Value& session = message["sessionId"];
  const std::string sessionId = session.isString() ? session.asString() : std::string();
  const Json::Value& id = message["id"];
  if (!id.isInt()) {
    const Json::Value& method = message["method"];
    if (sink_ && method.isString()) sink_(method.asString(), message["params"], sessionId);
    return;
  }
  ReplyCallback callback;
  {
    std::lock_guard<std::mutex> guard(waitingLock_);
    const auto found = waiting_.find(id.asInt());
    if (found == waiting_.end()) return;
    callback = std::move(found->second);
    waiting_.erase(found);
  }
  if (!callback) return;
  DevToolsReply reply;
  if (message.isMember("error")) {
    const Json::Value& text = message["error"]["message"];
    reply.error = text.isString() ? text.asString() : "error";
  } else {
    reply.ok = true;
    reply.result = message["result"];
  }
  callback(reply);
}

void DevToolsConnection::FailWaiting(const std::string& why) {
  std::map<int, ReplyCallback> waiting;
  {
    std::lock_guard<std::mutex> guard(waitingLock_);
    // Swapped out so that the callbacks run unlocked: one that calls Send needs waitingLock_
    // itself.
    waiting.swap(waiting_);
  }
  for (auto& [id, callback] : waiting)
    if (callback) callback(DevToolsReply{false, {}, why});
}

}  // namespace platform
