#include "forms/apply_language_task.h"

#include "launcher/font_installer.h"
#include "launcher/launcher_context.h"
#include "ui/window/global_resources.h"
#include "update/update_messages.h"

void ApplyLanguageTask(const std::wstring& code) {
  if (code == ui::GlobalResources::GetLanguage()) return;
  ui::GlobalResources::SetLanguage(code);
  ApplyInstalledFontFaces();
  ui::GlobalResources::ReloadLanguage(L"", {});
  LauncherContext& context = LauncherContext::GetInstance();
  if (context.LoadChannelConfig()) context.PostToMainWindow(kLanguageChangedMessage, 0, 0);
}
