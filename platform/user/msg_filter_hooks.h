// The calling thread's WH_MSGFILTER hook chain, newest hook first.
#pragma once

#include <vector>

#include "platform/win_message.h"

namespace platform {

class MsgFilterHooks {
 public:
  static MsgFilterHooks& ForCurrentThread();

  HHOOK Add(HOOKPROC proc);
  bool Remove(HHOOK hook);
  // Calls the hook after `after` (the first hook when null); 0 when the chain ends.
  LRESULT CallAfter(HHOOK after, int code, WPARAM wParam, LPARAM lParam) const;

 private:
  struct Hook {
    HHOOK handle;
    HOOKPROC proc;
  };
  std::vector<Hook> hooks_;  // newest first; the owning thread only
};

}  // namespace platform
