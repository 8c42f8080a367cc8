/*
 * Registers the thread as the worker, starts the context's worker side and then pumps the download
 * manager from a repeated task. Cleanup goes in reverse, so the context stops while the thread is
 * still registered.
 */
#include "launcher/misc_thread.h"

#include "base/task_closure.h"
#include "base/thread_registry.h"
#include "launcher/launcher_context.h"
#include "update/download_manager.h"

MiscThread::MiscThread() : base::FrameworkThread("MiscThread") {}

// The tick's closure holds `this`, so the thread is stopped before the object goes.
MiscThread::~MiscThread() { Stop(); }

void MiscThread::Init() {
  base::ThreadRegistry::Instance().RegisterThread(base::kThreadWorker);
  LauncherContext& context = LauncherContext::GetInstance();
  context.StartWorker();
  context.firstTickDone = false;
  base::ThreadRegistry::Instance().PostRepeatedTask(
      base::kThreadWorker, MakeWeakCallback(base::TaskClosure([this] { OnWorkerTick(); })),
      kTickDelay, -1);
}

void MiscThread::Cleanup() {
  LauncherContext::GetInstance().StopWorker();
  base::ThreadRegistry::Instance().UnregisterThread();
}

void MiscThread::OnWorkerTick() {
  LauncherContext& context = LauncherContext::GetInstance();
  if (!context.firstTickDone) context.firstTickDone = true;
  DownloadManager::GetInstance().Pump();
}
