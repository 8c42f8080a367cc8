/*
 * Each dialog gets a thread of its own, and its runner stays in the locked list until the dialog
 * returns. The runner's thread then posts a removal task to the UI thread, because destroying a
 * runner joins its thread and a thread cannot join itself. Joins happen outside the lock.
 */
#include "ui/window/async_modal_runner_manager.h"

#include <utility>

#include "base/thread_registry.h"

namespace comp {

AsyncModalRunnerManager& AsyncModalRunnerManager::GetInstance() {
  static AsyncModalRunnerManager manager;
  return manager;
}

AsyncModalRunnerManager::AsyncModalRunnerManager() {
  // Made now, on the constructing thread: runner threads then only read the flag when they
  // wrap their removal task.
  GetWeakFlag();
}

AsyncModalRunnerManager::~AsyncModalRunnerManager() {
  std::list<std::shared_ptr<AsyncModalRunner>> runners;
  {
    base::ScopedCriticalSection guard(&lock_);
    runners.swap(runners_);
  }
  // All runners are told to quit before the first join, so the dialogs close side by side instead
  // of one after another.
  for (const auto& runner : runners) runner->PostQuit();
  for (const auto& runner : runners) runner->Join();
  runners.clear();
  // Released last: until they are joined, runner threads still use the flag in OnRunnerExit.
  ReleaseWeakFlag();
}

bool AsyncModalRunnerManager::RunModal(ModalWndBase* dialog) {
  std::unique_ptr<ModalWndBase> owned(dialog);
  if (!owned) return false;
  auto runner = std::make_shared<AsyncModalRunner>(this);
  {
    base::ScopedCriticalSection guard(&lock_);
    runners_.push_back(runner);
  }
  runner->SetDialog(std::move(owned));
  return runner->StartAndWait();
}

void AsyncModalRunnerManager::OnRunnerExit(AsyncModalRunner* runner) {
  base::ThreadRegistry::Instance().PostTask(
      base::kThreadUI, MakeWeakCallback([this, runner] { RemoveRunner(runner); }));
}

void AsyncModalRunnerManager::RemoveRunner(AsyncModalRunner* runner) {
  std::shared_ptr<AsyncModalRunner> removed;
  {
    base::ScopedCriticalSection guard(&lock_);
    for (auto it = runners_.begin(); it != runners_.end(); ++it) {
      if (it->get() == runner) {
        removed = std::move(*it);
        runners_.erase(it);
        break;
      }
    }
  }
  // Destroyed here, outside the lock: it waits for the runner's thread.
  removed.reset();
}

}  // namespace comp
