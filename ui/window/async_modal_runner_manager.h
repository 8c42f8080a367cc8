// Runs modal dialogs on threads of their own and keeps every live runner. A runner whose
// dialog returned is destroyed on the UI thread; the runners still open when the manager is
// destroyed (at process exit) are told to quit and waited for.
#pragma once

#include <list>
#include <memory>

#include "base/scoped_critical_section.h"
#include "base/support_weak_callback.h"
#include "ui/window/async_modal_runner.h"

class ModalWndBase;

namespace comp {

class AsyncModalRunnerManager : public AsyncModalRunner::Delegate,
                                public base::SupportWeakCallback {
 public:
  static AsyncModalRunnerManager& GetInstance();

  AsyncModalRunnerManager();
  ~AsyncModalRunnerManager() override;
  AsyncModalRunnerManager(const AsyncModalRunnerManager&) = delete;
  AsyncModalRunnerManager& operator=(const AsyncModalRunnerManager&) = delete;

  // Runs the dialog (owned from now on) on a new runner thread; true when that thread
  // started. Returns once the thread runs, before the dialog shows. UI thread.
  bool RunModal(ModalWndBase* dialog);

  // Asks the UI thread to remove the runner. Runner's thread.
  void OnRunnerExit(AsyncModalRunner* runner) override;

  // Removes and destroys the runner; a runner that is not in the list is ignored. UI thread.
  void RemoveRunner(AsyncModalRunner* runner);

 private:
  base::CriticalSection lock_;
  std::list<std::shared_ptr<AsyncModalRunner>> runners_;  // guarded by lock_
};

}  // namespace comp
