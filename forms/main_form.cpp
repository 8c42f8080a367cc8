/*
 * Runs the launcher's main window: it ties the skin's controls to the panels that fill them and
 * routes messages to those panels, the launcher context and the settings window. InitWindow binds
 * the controls and then registers the window with the context; OnClose undoes both before the
 * window is destroyed. In between, HandleMessage offers each message to HandleLauncherMessage
 * first and gives the framework what is left. A close request passes through RequestClose, which
 * may ask up to two questions before it ends in a hide or an exit message.
 */
#include "forms/main_form.h"

#include <cstdio>
#include <tuple>
#include <utility>

#include "base/string_util.h"
#include "base/thread_registry.h"
#include "forms/apply_language_task.h"
#include "forms/program_icon.h"
#include "forms/setting_form.h"
#include "forms/update_activity.h"
#include "launcher/launcher_context.h"
#include "platform/display_capabilities.h"
#include "platform/windows.h"
#include "ui/controls/box.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/event_args.h"
#include "ui/window/ui_messages.h"
#include "update/download_types.h"
#include "update/patch_cancel_flag.h"
#include "update/update_messages.h"

namespace {

// The only messages the main window takes from other processes: a second launcher's show
// request and the running game's registration and questions.
constexpr UINT kCrossProcessMessages[] = {kShowMainWindowMessage, kGameRegisterWindow,
                                          kGameAskPreDownloadStage, kGameAskPreDownloadProgress,
                                          kGameAskPreDownloadSpeed};

template <typename T>
T* Find(ui::Window& window, const wchar_t* name) {
  // Null when the skin has no such control or it is of another type, so every use must test the
  // result.
  return dynamic_cast<T*>(window.FindControlByName(name));
}

}  // namespace

// --- Creation --------------------------------------------------------------------------------

MainForm* MainForm::Open(std::function<void()> applyFontFaces) {
  auto* form = new MainForm(std::move(applyFontFaces));
  // Caption, system menu, sizing frame and minimise box; the size comes from the skin.
  if (form->Create(nullptr, form->GetWindowClassName(), 0x00CE0000, 0, true, RECT{}) == nullptr) {
    return nullptr;
  }
  // Centred before it is shown, so that the window does not appear in one place and jump to
  // another.
  form->CenterWindow();
  form->ShowWindow(true, true);
  return form;
}

void MainForm::InitWindow() {
  // Without the icon resource the window keeps the default icons.
  for (const auto& [kind, width, height] : {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON},
                                            std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
    if (const HICON icon = LoadProgramIcon(width, height)) {
      SendMessageW(GetHWND(), WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }
  }
  btnClose_ = Find<ui::Button>(*this, L"btn_close");
  if (btnClose_ != nullptr) {
    btnClose_->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnCloseButtonClick(event); }));
  }
  if (auto* settings = Find<ui::Button>(*this, L"btn_settings")) {
    settings->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs*) { return OpenSettings(); }));
  }
  BindTitles();
  posterPager_.Bind(*this, LauncherContext::GetInstance().posters);
  newsTabs_.Bind(*this, LauncherContext::GetInstance().news);
  btnGame_ = Find<ui::Button>(*this, L"btn_game");
  tabAssets_ = Find<ui::TabBox>(*this, L"tab_assets");
  tabPredlc_ = Find<ui::TabBox>(*this, L"tab_predlc");
  posterFrame_ = Find<ui::Box>(*this, L"poster_frame");
  BindAssetPanel();
  predlcPanel_.Build(tabPredlc_);
  browserView_.Init(*this);

  LauncherContext& context = LauncherContext::GetInstance();
  // From here on the context can post to this window, and dialogs without an owner of their own
  // open over it. The controls are bound by then.
  context.SetMainWindow(GetHWND());
  // Windows blocks most messages from processes of a lower integrity level, which matters when the
  // launcher runs elevated. Each message has to be allowed for this window by itself.
  for (const UINT message : kCrossProcessMessages) {
    ChangeWindowMessageFilterEx(GetHWND(), message, MSGFLT_ALLOW, nullptr);
  }

  trayIcon_ = std::make_unique<TrayIcon>();
  trayIcon_->Add(GetHWND());
  ui::LangStringTable& texts = ui::LangStringTable::GetInstance();
  // Each entry pairs its text with the launcher message that HandleLauncherMessage answers.
  trayIcon_->BuildMenu({{kShowMainWindowMessage, texts.GetText(L"STRING_NOTIFYTRAY_OPEN")},
                        {kExitLauncherMessage, texts.GetText(L"STRING_NOTIFYTRAY_EXIT")}});

  context.telemetry.ReportLauncherDetail("13", "0", "0", "0");
  context.telemetry.ReportActivity("click_launch_start_open", "0", "0", "0");
}

ui::Control* MainForm::CreateControl(const std::wstring& tagName) {
  return browserView_.CreateControl(tagName);
}

void MainForm::BindTitles() {
  wndTitle_ = Find<ui::Label>(*this, L"wnd_title");
  textVersion_ = Find<ui::Label>(*this, L"text_version");
  textTitleMain_ = Find<ui::Label>(*this, L"text_title_main");
  textTitleSub_ = Find<ui::Label>(*this, L"text_title_sub");
  RefreshTitles();
}

// Runs at start-up, on a version refresh and on a language change, so it must be able to run
// repeatedly.
void MainForm::RefreshTitles() {
  LauncherContext& context = LauncherContext::GetInstance();
  if (wndTitle_ != nullptr) wndTitle_->SetTextId(L"STRING_GAME_TITLE", true);
  if (textVersion_ != nullptr) textVersion_->SetUTF8Text(context.GetDisplayGameVersion());
  const auto title = [&](ui::Label* label, const char* key) {
    if (label == nullptr) return;
    const auto found = context.titles.find(key);
    // A key without an entry empties the label, so that no title of an earlier language stays
    // behind.
    label->SetText(found == context.titles.end() ? L"" : found->second);
  };
  title(textTitleMain_, "title_main");
  title(textTitleSub_, "title_sub");
}

void MainForm::FillPostersAndNews() {
  const LauncherContext& context = LauncherContext::GetInstance();
  posterPager_.Fill(context.posters);
  newsTabs_.Fill(context.news);
}

// --- Closing ---------------------------------------------------------------------------------

bool MainForm::OnCloseButtonClick(ui::EventArgs* event) {
  if (event->sender->GetName() == L"btn_close") RequestClose();
  return true;
}

LRESULT MainForm::OnSysCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  // Alt+F4 and the system menu's Close arrive as SC_CLOSE. Taking it here gives them the same
  // questions as the close button; the default handling would send WM_CLOSE at once.
  if (wParam != SC_CLOSE) return ui::WindowImplBase::OnSysCommand(msg, wParam, lParam, handled);
  RequestClose();
  return 0;
}

void MainForm::RequestClose() {
  LauncherContext& context = LauncherContext::GetInstance();
  // The download warning is shown only when the launcher is busy and is not set to hide on close.
  // With closeToHide set, the work can go on behind the tray icon, so there is nothing to confirm.
  if (context.GetEnvConfig().closeToHide || !IsLauncherBusy()) {
    AskCloseAction();
    return;
  }
  context.ShowMsgBox(GetHWND(), L"STRING_NOTICE", L"STRING_CLOSE_CONFIRM_FOR_DOWNLOAD",
                     L"STRING_CANCEL", L"STRING_CONFIRM",
                     MakeWeakCallback([this](int result) { OnCloseConfirmed(result); }), true);
}

void MainForm::OnCloseConfirmed(int result) {
  // Zero leaves the window open and the work running; any other answer goes on to the close
  // itself.
  if (result != 0) AskCloseAction();
}

void MainForm::AskCloseAction() {
  LauncherContext& context = LauncherContext::GetInstance();
  // The exchange reads and clears the pending flag in one step, so a second close request does not
  // bring the options box up again but follows the saved setting. Outside a first run the flag is
  // not even read, as the left side is tested first.
  if (context.firstRun.load() && context.closeChoicePending.exchange(false)) {
    context.ShowOptionsBox({L"STRING_SHUT_OPTION_NOTICE",
                            L"shutdown_options",
                            {L"STRING_SHUT_OPTION_TRAYICON", L"STRING_SHUT_OPTION_EXIT"},
                            L"STRING_CONFIRM",
                            MakeWeakCallback([this](int index) { OnCloseOptionChosen(index); })});
    return;
  }
  // Sent, not posted, so the hide or exit has been handled when this returns.
  SendMessageW(GetHWND(),
               context.GetEnvConfig().closeToHide ? kHideMainWindowMessage : kExitLauncherMessage,
               0, 0);
}

void MainForm::OnCloseOptionChosen(int index) {
  LauncherContext& context = LauncherContext::GetInstance();
  EnvConfig config = context.GetEnvConfig();
  // The index follows the order of the options above: 0 is the tray icon and 1 the exit. Any value
  // other than 1 counts as hiding, here and in the message sent below.
  config.closeToHide = index != 1;
  context.SetEnvConfig(config);
  context.SaveEnvConfig();
  // The refresh handler also renews the pages of an open settings window, which can then show the
  // saved choice.
  context.PostToMainWindow(kRefreshVersionMessage, 0, 0);
  SendMessageW(GetHWND(), index != 1 ? kHideMainWindowMessage : kExitLauncherMessage, 0, 0);
}

LRESULT MainForm::OnClose(UINT, WPARAM, LPARAM, BOOL& handled) {
  // The controls belong to the window's tree, which is about to be destroyed. The title and button
  // code tests these pointers for null, so a message that still arrives during the close leaves
  // the controls alone.
  btnClose_ = nullptr;
  wndTitle_ = textVersion_ = textTitleMain_ = textTitleSub_ = nullptr;
  posterPager_.Clear();
  posterPager_.Forget();
  newsTabs_.Clear();
  newsTabs_.Forget();
  if (btnGame_ != nullptr && tabAssets_ != nullptr) tabAssets_->RemoveAll();
  btnGame_ = nullptr;
  tabAssets_ = nullptr;
  predlcPanel_.ForgetControls();
  if (tabPredlc_ != nullptr) tabPredlc_->RemoveAll();
  tabPredlc_ = nullptr;
  if (posterFrame_ != nullptr) {
    while (posterFrame_->GetCount() > 0) posterFrame_->RemoveAt(0);
  }
  posterFrame_ = nullptr;
  // The icon was added for this window's handle, so it is taken away while the handle still
  // exists.
  if (trayIcon_ != nullptr) trayIcon_->Remove();
  trayIcon_.reset();
  LauncherContext& context = LauncherContext::GetInstance();
  // Cleared only while it still names this window; a window registered since then keeps its place.
  if (context.GetMainWindow() == GetHWND()) context.SetMainWindow(nullptr);
  // The loop ends once the browsers have closed (or after a bounded wait for them).
  browserView_.Close();
  // The default handling destroys the window.
  handled = FALSE;
  return 0;
}

// --- Language --------------------------------------------------------------------------------

void MainForm::ApplyPendingLanguage() {
  LauncherContext& context = LauncherContext::GetInstance();
  // The exchange clears the flag as it reads it, so one language change is applied once, however
  // often the message that leads here arrives.
  if (!context.languageChanged.exchange(false)) return;
  const std::wstring code = ui::StringUtil::MbcsToWide(context.GetEnvConfig().languageCode,
                                                       ui::StringUtil::kCodePageAnsi);
  // Posted so that the switch runs after the current message has been handled. The task holds
  // copies of the code and the font callback and does not use this form.
  base::ThreadRegistry::Instance().PostTask(
      base::kThreadUI, [code, faces = applyFontFaces_] { ApplyLanguageTask(code, faces); });
}

// --- Launcher messages -----------------------------------------------------------------------

LRESULT MainForm::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  // A message taken here is answered with 0 and does not reach the framework.
  if (HandleLauncherMessage(msg, wParam, lParam)) return 0;
  return ui::WindowImplBase::HandleMessage(msg, wParam, lParam);
}

bool MainForm::HandleLauncherMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  LauncherContext& context = LauncherContext::GetInstance();
  switch (msg) {
    case WM_COMMAND:
      // A command that the tray icon does not take returns false and goes on to the framework.
      return trayIcon_ != nullptr && trayIcon_->OnCommand(wParam);
    case TrayIcon::kNotifyMessage:
      if (trayIcon_ != nullptr) trayIcon_->OnNotify(lParam);
      return true;
    case kShowMainWindowMessage:
      ShowMainWindow(wParam, lParam);
      return true;
    case kHideMainWindowMessage:
      HideToTray();
      return true;
    case kExitLauncherMessage:
      ExitLauncher();
      return true;
    // Posted after a change of the game folder and after the close choice too, so it renews the
    // titles, the game button and the settings pages together.
    case kRefreshVersionMessage:
      RefreshTitles();
      UpdateGameButton();
      if (SettingForm* settings = SettingForm::Find()) settings->RefreshPages();
      return true;
    case kLanguageChangedMessage:
      // The order of work is free here, but each part that shows translated text needs its own
      // refresh, as the controls keep what they were last given.
      RefreshTitles();
      FillPostersAndNews();
      browserView_.HandleLauncherMessage(msg);
      UpdateGameButton();
      predlcPanel_.RefreshCurrentTexts(-11);
      return true;
    case kGameButtonMessage:
      UpdateGameButton();
      return true;
    case kCheckProgressMessage:
      assetPanel_.OnCheckProgress(static_cast<int64_t>(wParam), static_cast<int>(lParam));
      return true;
    // The download page's figures. While a pre-download is at its downloading step these three
    // belong to the pre-download page instead; its panels route them here, before the page.
    case kDownloadSpeedMessage:
      OnDownloadSpeed(wParam, lParam);
      return true;
    case kDownloadProgressMessage:
      OnDownloadProgress(wParam, lParam);
      return true;
    case kDownloadPausedMessage:
      OnDownloadPaused(lParam);
      return true;
    case kPreDownloadPageMessage:
      predlcPanel_.Select(static_cast<INT_PTR>(wParam), static_cast<int>(lParam));
      return true;
    case kPreDownloadTickMessage:
      predlcPanel_.OnTick();
      return true;
    case kReloadNewsMessage:
      FillPostersAndNews();
      browserView_.HandleLauncherMessage(msg);
      return true;
    case kGameRegisterWindow:
      (void)context.RegisterGameWindow(reinterpret_cast<HWND>(lParam));
      return true;
    case kGameAskPreDownloadStage:
      predlcPanel_.ReportStage();
      return true;
    case kGameAskPreDownloadProgress:
      predlcPanel_.ReportProgress();
      return true;
    case kGameAskPreDownloadSpeed:
      predlcPanel_.ReportSpeed();
      return true;
    case ui::UIMSG_LAST_WINDOW:
      ApplyPendingLanguage();
      return true;
    default:
      return false;
  }
}

void MainForm::ShowMainWindow(WPARAM wParam, LPARAM lParam) {
  ::ShowWindow(GetHWND(), IsIconic(GetHWND()) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(GetHWND());
  // When the close button hid the window, it may not have seen the mouse leave and could come back
  // still looking hovered or pressed, so its look is reset.
  if (btnClose_ != nullptr) {
    btnClose_->SetHotAlpha(0);
    btnClose_->SetState(ui::kControlStateNormal);
    btnClose_->Invalidate();
  }
  // wParam 1 asks for a game-files pass as well, and lParam 1 for the game to start after it.
  // During a running pass the request only shows the window.
  if (wParam == 1 && !IsUpdatePassRunning()) {
    LauncherContext::GetInstance().StartGameUpdate(lParam == 1);
  }
}

void MainForm::HideToTray() {
  // The settings window is modal over this one, so it is closed before its owner disappears.
  CloseSettingsWindow();
  if (platform::GetDisplayCapabilities().trayHost != platform::TrayHost::kNone) {
    ::ShowWindow(GetHWND(), SW_HIDE);
    return;
  }
  // A hidden window could not be reached again without a tray icon.
  if (!minimiseLogged_) {
    // The flag keeps this to one line, however often the window is hidden.
    std::fprintf(stderr, "launcher: the desktop shows no tray icons; hiding minimises instead\n");
    minimiseLogged_ = true;
  }
  ::ShowWindow(GetHWND(), SW_MINIMIZE);
}

void MainForm::CloseSettingsWindow() {
  if (SettingForm* settings = SettingForm::Find()) {
    // Sent, not posted, so the settings window has dealt with the close before the caller goes on
    // to hide its owner.
    SendMessageW(settings->GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

bool MainForm::OpenSettings() {
  // Modal over the main window; a second click cannot reach a disabled owner, but a
  // programmatic one finds the open window and makes no other.
  if (SettingForm::Find() == nullptr) {
    (void)(new SettingForm(gameRequests_))->ShowModal(this, nullptr);
  }
  return true;
}

void MainForm::ExitLauncher() {
  // Set before the close, so that a patch still running can see the request while the window goes
  // down.
  PatchCancelRequested.store(true);
  Close(0);
}

void MainForm::OnDownloadSpeed(WPARAM wParam, LPARAM lParam) {
  // Asked anew for each message, so the figures change panels as soon as a pre-download enters or
  // leaves its downloading step.
  if (PreDlcPanel::TakesDownloadReports()) {
    predlcPanel_.OnDownloadSpeed(static_cast<int>(wParam), static_cast<int>(lParam));
  } else {
    assetPanel_.OnDownloadSpeed(static_cast<int>(wParam), static_cast<double>(lParam));
  }
}

void MainForm::OnDownloadProgress(WPARAM wParam, LPARAM lParam) {
  const auto total = static_cast<int64_t>(wParam);
  const auto done = static_cast<int64_t>(lParam);
  // The first value is the total and the second the part done; both panels take them in that
  // order.
  if (PreDlcPanel::TakesDownloadReports()) {
    predlcPanel_.OnDownloadProgress(total, done);
  } else {
    assetPanel_.OnDownloadProgress(total, done);
  }
}

void MainForm::OnDownloadPaused(LPARAM lParam) {
  if (PreDlcPanel::TakesDownloadReports()) {
    predlcPanel_.OnDownloadPaused(static_cast<int>(lParam));
    // A paused pre-download leaves the game button's caption as it is.
    return;
  }
  assetPanel_.OnDownloadPaused(static_cast<int>(lParam));
  if (btnGame_ == nullptr || tabAssets_ == nullptr) return;
  // A pause remembers the caption id, say STRING_START_GAME, and shows STRING_DLC_PAUSED. The
  // resume puts STRING_START_GAME back and empties the saved id, so a further resume changes
  // nothing.
  if (lParam == 1) {
    savedGameButtonTextId_ = btnGame_->GetTextId();
    btnGame_->SetTextId(L"STRING_DLC_PAUSED", false);
  } else if (!savedGameButtonTextId_.empty()) {
    // More than the text depends on this id, since GameButton::OnClick chooses its action by it.
    btnGame_->SetTextId(savedGameButtonTextId_, false);
    savedGameButtonTextId_.clear();
  }
}
