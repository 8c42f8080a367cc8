#include "platform/user/msg_filter_hooks.h"

#include <algorithm>
#include <atomic>

namespace platform {

MsgFilterHooks& MsgFilterHooks::ForCurrentThread() {
  thread_local MsgFilterHooks hooks;
  return hooks;
}

HHOOK MsgFilterHooks::Add(HOOKPROC proc) {
  // Handles are unique across threads so that a foreign handle is never mistaken for ours.
  static std::atomic<ULONG_PTR> nextHandle{0x1000};
  const auto handle = reinterpret_cast<HHOOK>(nextHandle.fetch_add(4));
  hooks_.insert(hooks_.begin(), Hook{handle, proc});
  return handle;
}

bool MsgFilterHooks::Remove(HHOOK hook) {
  const auto it =
      std::find_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.handle == hook; });
  if (it == hooks_.end()) return false;
  hooks_.erase(it);
  return true;
}

LRESULT MsgFilterHooks::CallAfter(HHOOK after, int code, WPARAM wParam, LPARAM lParam) const {
  auto it = hooks_.begin();
  if (after) {
    it = std::find_if(hooks_.begin(), hooks_.end(),
                      [&](const Hook& h) { return h.handle == after; });
    if (it == hooks_.end()) return 0;
    ++it;
  }
  if (it == hooks_.end()) return 0;
  // Copy: the hook may unhook itself while it runs.
  const Hook hook = *it;
  return hook.proc(code, wParam, lParam);
}

}  // namespace platform
