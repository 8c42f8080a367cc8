// Lets another thread end the transfer engine's wait for its sockets early, for as long as
// the engine's multi handle lives.
#pragma once

#include <curl/curl.h>

#include <mutex>

class MultiWaker {
 public:
  explicit MultiWaker(CURLM* multi) : multi(multi) {}

  // Any thread.
  void Wake();
  // The engine's thread, before the multi handle goes: later wakes do nothing.
  void Detach();

 private:
  std::mutex lock;
  CURLM* multi;  // guarded by lock
};
