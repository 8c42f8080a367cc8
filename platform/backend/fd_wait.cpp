/*
 * Sleeps in a single poll whose result is dropped; a signal can end it early.
 */
#include "platform/backend/fd_wait.h"

#include <poll.h>

#include <algorithm>
#include <climits>

namespace platform {

void WaitForReadable(int fd, long long timeoutMs) {
  pollfd entry{fd, POLLIN, 0};
  // Longer waits are cut to what poll's int can hold.
  const int ms = timeoutMs < 0 ? -1 : static_cast<int>(std::min<long long>(timeoutMs, INT_MAX));
  poll(&entry, 1, ms);
}

}  // namespace platform
