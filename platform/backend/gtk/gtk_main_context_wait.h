// The UI thread's queue wait: one poll over the queue's descriptor and every descriptor of
// GLib's default main context, so our messages and GTK's events are served by one loop.
#pragma once

namespace platform {

// Sleeps until wakeFd is readable, a GLib source is ready, or timeoutMs passes (negative: no
// limit), then dispatches the ready GLib sources. Call on the thread that serves GTK; when
// another thread holds the main context, this is a plain wait on wakeFd.
void WaitServingMainContext(int wakeFd, long long timeoutMs);

}  // namespace platform
