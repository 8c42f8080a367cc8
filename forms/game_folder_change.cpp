/*
 * Changes the game path in a copy of the settings, then stores and saves that copy.
 */
#include "forms/game_folder_change.h"

#include "base/thread_registry.h"
#include "launcher/launcher_context.h"
#include "update/update_messages.h"

void ChangeGameFolder(const std::wstring& folder) {
  LauncherContext& context = LauncherContext::GetInstance();
  EnvConfig config = context.GetEnvConfig();
  config.gamePath = folder;
  context.SetEnvConfig(config);
  context.SaveEnvConfig();
  // Queued after the settings are stored, so the worker reads from the new folder; the refresh
  // follows once the version is loaded.
  base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [] {
    LauncherContext& worker = LauncherContext::GetInstance();
    worker.LoadGameVersion();
    worker.PostToMainWindow(kRefreshVersionMessage, 0, 0);
  });
}
