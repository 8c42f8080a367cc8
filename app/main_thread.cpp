#include "app/main_thread.h"

#include "app/font_installer.h"
#include "app/misc_thread.h"
#include "app/open_resource_zip.h"
#include "app/ui_skin_host.h"
#include "base/string_util.h"
#include "base/task_closure.h"
#include "base/thread_local_record.h"
#include "base/thread_registry.h"
#include "forms/form_dialog_presenter.h"
#include "forms/main_form.h"
#include "launcher/launcher_context.h"
#include "launcher/self_update_restart.h"
#include "platform/windows.h"
#include "ui/window/global_resources.h"
#include "update/download_manager.h"
#include "update/resource_reload.h"
#include "update/update_messages.h"

namespace {

// Files the update left for the temporary launcher copy: the fonts in use are taken away
// first so that the copy can put the new ones in place. No launcher is started afterwards.
void ApplyPendingSelfUpdate() {
  LauncherContext& context = LauncherContext::GetInstance();
  if (!context.launcherExeUpdated && !context.cefUpdated && !context.fontsUpdated) return;
  if (context.fontsUpdated) {
    std::map<std::wstring, std::error_code> ignoredFailures;
    RemoveFonts(ignoredFailures);
  }
  RestartForSelfUpdate(L"", context.launcherExeUpdated);
}

// The UI side of a resource reload after the update replaced the resource archive: the archive
// is opened again, the language reloaded in the current folder, and the main window told when
// the channel configuration was read again.
void ReloadResources() {
  LauncherContext& context = LauncherContext::GetInstance();
  OpenResourceZip();
  ui::GlobalResources::ReloadLanguage(L"", {});
  if (context.LoadChannelConfig()) context.PostToMainWindow(kLanguageChangedMessage, 0, 0);
}

}  // namespace

MainThread::MainThread() : base::FrameworkThread("MainThread") {}

MainThread::~MainThread() { Stop(); }

void MainThread::Init() {
  LauncherContext& context = LauncherContext::GetInstance();
  UiSkinHost::InstallInstance();
  (void)context.Init();
  base::ThreadRegistry::Instance().RegisterThread(base::kThreadUI);

  // Start returns once the worker's Init has run, so the worker's side of the context and the
  // transfer engine are set up before the UI goes on. Without a worker the UI still runs.
  worker_ = std::make_unique<MiscThread>();
  (void)worker_->Start();

  const std::wstring languageCode = ui::StringUtil::MbcsToWide(context.GetEnvConfig().languageCode,
                                                               ui::StringUtil::kCodePageUtf8);
  OpenResourceZip();
  ui::GlobalResources::Startup(L"resources\\", L"themes\\default", languageCode);
  (void)context.LoadChannelConfig();
  SetResourceReloader(ReloadResources);

  base::ThreadRegistry::Instance().PostRepeatedTask(
      base::kThreadUI, MakeWeakCallback(base::TaskClosure([this] { OnUiTick(); })), kTickDelay, -1);

  dialogs_ = std::make_unique<FormDialogPresenter>();
  context.SetDialogPresenter(dialogs_.get());
  // The form registers itself as the context's main window; without it the UI runs on, and a
  // second start finds no window to raise.
  (void)MainForm::Open(ApplyInstalledFontFaces);
}

void MainThread::Cleanup() {
  // A loop ended otherwise than by the main window's close leaves the window open.
  LauncherContext& context = LauncherContext::GetInstance();
  if (const HWND main = context.GetMainWindow()) {
    context.SetMainWindow(nullptr);
    DestroyWindow(main);
  }
  context.SetDialogPresenter(nullptr);
  dialogs_.reset();
  SetResourceReloader(nullptr);
  ui::GlobalResources::Shutdown();

  // The worker is stopped before the statistics are saved, so that no transfer counts bytes
  // after the save.
  DownloadManager::GetInstance().running = false;
  if (worker_) worker_->Stop();
  worker_.reset();
  context.SaveDownloadLog();

  if (base::ThreadLocalRecord* record = base::ThreadRegistry::CurrentRecord()) {
    record->quitting = true;
  }
  base::ThreadRegistry::Instance().UnregisterThread();

  ApplyPendingSelfUpdate();
}

void MainThread::OnUiTick() {
  LauncherContext::GetInstance().PostToMainWindow(kPreDownloadTickMessage, 0, 0);
}
