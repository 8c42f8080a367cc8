// The plain queue wait of a thread without native events to serve.
#pragma once

namespace platform {

// Sleeps until fd is readable or timeoutMs passes (negative: no limit).
void WaitForReadable(int fd, long long timeoutMs);

}  // namespace platform
