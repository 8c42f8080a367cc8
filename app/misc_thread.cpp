#include "app/misc_thread.h"

#include "base/thread_registry.h"
#include "launcher/launcher_context.h"
#include "update/state.h"
#include "update/state_machine.h"

MiscThread::MiscThread() : base::FrameworkThread("MiscThread") {}

MiscThread::~MiscThread() { Stop(); }

void MiscThread::Init() {
  base::ThreadRegistry::Instance().RegisterThread(base::kThreadWorker);
  LauncherContext& context = LauncherContext::GetInstance();
  context.StartWorker();
  context.firstTickDone = false;
  ticker = std::make_unique<base::IdleAwareTicker>(
      kTickDelay, kLongestIdleDelay, [this] { OnWorkerTick(); }, &UpdateMachineIdleMillis);
  ticker->Start();
}

void MiscThread::Cleanup() {
  ticker.reset();
  LauncherContext& context = LauncherContext::GetInstance();
  context.StopWorker();
  // The pass that was still running ends with the worker: no state outlives it.
  context.SetState(nullptr);
  base::ThreadRegistry::Instance().UnregisterThread();
}

// The first tick starts the launcher-files pass; every tick steps the update machine and
// pumps the transfer engine.
void MiscThread::OnWorkerTick() { RunUpdateMachineTick(); }
