// Commands, replies and events over the DevTools pipe. Each command gets the next id; its
// reply goes to the callback given with it. Events go to the event sink with the session
// they belong to ("" for the browser's own). A reader thread of its own reads the pipe and
// calls the callbacks and the sink; senders write from any thread.
#pragma once

#include <json/json.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// A command's answer: its result, or the protocol's error message.
struct DevToolsReply {
  bool ok = false;
  Json::Value result;
  std::string error;
};

class DevToolsConnection {
 public:
  using ReplyCallback = std::function<void(const DevToolsReply& reply)>;
  using EventSink = std::function<void(const std::string& method, const Json::Value& params,
                                       const std::string& sessionId)>;

  // `sink` and `closed` run on the reader thread; `closed` once, when the pipe ends.
  DevToolsConnection(int commandFd, int answerFd, EventSink sink, std::function<void()> closed);
  // Waits for the reader, which ends once the pipe's answer end closes or Stop was called.
  ~DevToolsConnection();
  DevToolsConnection(const DevToolsConnection&) = delete;
  DevToolsConnection& operator=(const DevToolsConnection&) = delete;

  // Sends the command; `reply` (may be empty) gets its answer, or a failed one when the pipe
  // ends first. False when it could not be written. Any thread.
  bool Send(const std::string& method, Json::Value params, const std::string& sessionId,
            ReplyCallback reply = nullptr);
  // Sends the command and waits up to `limit` for its answer. Never on the reader thread.
  DevToolsReply Call(const std::string& method, Json::Value params, const std::string& sessionId,
                     std::chrono::milliseconds limit);
  // No command is written afterwards, waiting ones fail, and the reader ends. Any thread.
  void Stop();
  bool OnReaderThread() const { return std::this_thread::get_id() == reader_.get_id(); }

 private:
  void Read();
  void Dispatch(const Json::Value& message);
  void FailWaiting(const std::string& why);
  bool WriteAll(const std::string& bytes);

  const int commandFd_;
  const int answerFd_;
  int wakeFds_[2] = {-1, -1};  // written by Stop to end the reader's wait
  EventSink sink_;
  std::function<void()> closed_;

  std::mutex writeLock_;
  bool stopped_ = false;  // guarded by writeLock_
  std::mutex waitingLock_;
  int nextId_ = 1;                        // guarded by waitingLock_
  std::map<int, ReplyCallback> waiting_;  // guarded by waitingLock_
  std::thread reader_;
};

}  // namespace platform
