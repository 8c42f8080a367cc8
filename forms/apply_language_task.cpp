/*
 * Applies a language change in a fixed order: the new code is set first, so that the font faces,
 * the reload and the channel configuration all come after it.
 */
#include "forms/apply_language_task.h"

#include "launcher/launcher_context.h"
#include "ui/window/global_resources.h"
#include "update/update_messages.h"

void ApplyLanguageTask(const std::wstring& code, const std::function<void()>& applyFontFaces) {
  if (code == ui::GlobalResources::GetLanguage()) return;
  ui::GlobalResources::SetLanguage(code);
  if (applyFontFaces) applyFontFaces();
  ui::GlobalResources::ReloadLanguage(L"", {});
  LauncherContext& context = LauncherContext::GetInstance();
  if (context.LoadChannelConfig()) context.PostToMainWindow(kLanguageChangedMessage, 0, 0);
}
