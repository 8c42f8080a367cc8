/*
 * The lock makes Detach wait for a wake still using the handle.
 */
#include "update/multi_waker.h"

void MultiWaker::Wake() {
  std::lock_guard<std::mutex> guard(lock);
  if (multi) curl_multi_wakeup(multi);
}

void MultiWaker::Detach() {
  std::lock_guard<std::mutex> guard(lock);
  multi = nullptr;
}
