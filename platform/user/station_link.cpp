/*
 * Lets the station list this process's windows and act on them from any thread. Each peer request
 * is packed as a SentMessage for the queue of the window's owner, so window procedures run on
 * their own thread. A thread that waits for a descriptor keeps serving such messages.
 */
#include "platform/user/station_link.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/user/message_queue.h"
#include "platform/user/queue_registry.h"
#include "platform/user/window_dispatch.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_table.h"

namespace platform {

namespace {

bool QueueOnOwner(HWND hwnd, SentMessage::Call call, PeerDone done) {
  std::shared_ptr<MessageQueue> queue;
  // The shared pointer keeps the queue alive for the Send below, even if the owner thread ends in
  // between.
  WithWindow(hwnd, [&](WindowObject& w) { queue = w.queue; });
  if (!queue) return false;
  queue->Send(std::make_unique<SentMessage>(std::move(call), std::move(done)));
  return true;
}

}  // namespace

std::vector<StationWindow> LocalTopLevelWindows() {
  std::vector<StationWindow> windows;
  WindowTable& table = WindowTable::GetInstance();
  // One lock spans the listing and the lookups, so each listed handle is still found.
  auto lock = table.Lock();
  for (HWND hwnd : table.TopLevel())
    windows.push_back(StationWindow{hwnd, table.Find(hwnd)->zStamp});
  return windows;
}

int AwaitReadableServingSent(int fd, int timeoutMs) {
  auto self = QueueRegistry::GetInstance().Current();
  // The deadline is fixed once, so time spent serving messages counts: 30 ms of it leaves 70 of
  // 100.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return -1;
    pollfd fds[2] = {{fd, POLLIN, 0}, {self->wakeFd(), POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left)) < 0 && errno != EINTR) return -1;
    // Checked before the wake descriptor, so an answer wins over waiting messages. An error or
    // hang-up also ends the wait here.
    if (fds[0].revents) return static_cast<int>(left);
    if (fds[1].revents) {
      // The wake signal is drained before serving; a message that arrives during the serving then
      // wakes the next poll.
      uint64_t value = 0;
      (void)!read(self->wakeFd(), &value, sizeof(value));
      ServeSentMessages(*self);
    }
  }
}

bool ShowWindowForPeer(HWND hwnd, int cmdShow, PeerDone done) {
  return QueueOnOwner(
      hwnd, [hwnd, cmdShow] { return static_cast<LRESULT>(ShowWindowHere(hwnd, cmdShow)); },
      std::move(done));
}

bool SetForegroundForPeer(HWND hwnd, PeerDone done) {
  return QueueOnOwner(
      hwnd, [hwnd] { return static_cast<LRESULT>(SetForegroundHere(hwnd)); }, std::move(done));
}

bool SendMessageForPeer(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, PeerDone done) {
  return QueueOnOwner(
      hwnd, [hwnd, msg, wParam, lParam] { return CallWindowProcedure(hwnd, msg, wParam, lParam); },
      std::move(done));
}

}  // namespace platform
