#include "update/resource_reload.h"

#include <mutex>

#include "base/thread_registry.h"
#include "update/update_host.h"

namespace {

std::mutex& ReloaderLock() {
  static std::mutex lock;
  return lock;
}

std::function<void()>& Reloader() {
  static std::function<void()> reloader;  // guarded by ReloaderLock()
  return reloader;
}

}  // namespace

void SetResourceReloader(std::function<void()> reloader) {
  std::lock_guard<std::mutex> hold(ReloaderLock());
  Reloader() = std::move(reloader);
}

bool ReloadResourcesThen(base::TaskClosure continuation) {
  return base::ThreadRegistry::Instance().PostTask(
      base::kThreadUI, [continuation = std::move(continuation)] {
        std::function<void()> reloader;
        {
          std::lock_guard<std::mutex> hold(ReloaderLock());
          reloader = Reloader();
        }
        if (reloader) reloader();
        UpdateHost::Get().resourcesUpdated.store(0);
        base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, continuation);
      });
}
