/*
 * Runs one iteration of GLib's main context by hand, with the caller's descriptor added to the
 * poll set. The calls follow the order GLib demands: acquire, prepare, query, poll, check,
 * dispatch, release.
 */
#include "platform/backend/gtk/gtk_main_context_wait.h"

#include <glib.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/backend/fd_wait.h"

namespace platform {

namespace {

// A negative value means no limit, so the other one decides: -1 and 250 give 250, while 40 and 250
// give 40.
int CombinedTimeout(gint glibMs, long long ourMs) {
  if (ourMs < 0) return glibMs;
  const int ours = static_cast<int>(std::min<long long>(ourMs, INT_MAX));
  return glibMs < 0 ? ours : std::min(glibMs, ours);
}

}  // namespace

void WaitServingMainContext(int wakeFd, long long timeoutMs) {
  GMainContext* context = g_main_context_default();
  if (!g_main_context_acquire(context)) {
    WaitForReadable(wakeFd, timeoutMs);
    return;
  }
  gint priority = 0;
  g_main_context_prepare(context, &priority);
  std::vector<GPollFD> fds(8);
  gint glibTimeout = -1;
  gint count = 0;
  while ((count = g_main_context_query(context, priority, &glibTimeout, fds.data(),
                                       static_cast<gint>(fds.size()))) >
         static_cast<gint>(fds.size())) {
    fds.resize(count);
  }
  fds.resize(count);
  // Goes last and is left out of count, so the check below sees GLib's own descriptors only.
  fds.push_back(GPollFD{wakeFd, G_IO_IN, 0});
  g_poll(fds.data(), static_cast<guint>(fds.size()), CombinedTimeout(glibTimeout, timeoutMs));
  if (g_main_context_check(context, priority, fds.data(), count)) {
    g_main_context_dispatch(context);
  }
  g_main_context_release(context);
}

}  // namespace platform
