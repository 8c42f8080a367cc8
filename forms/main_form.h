// The launcher's main window: the skin "main/skin.xml" with its title bar, the single-instance
// property, the tray icon, the close flow (hide to the tray, confirm while busy, ask once on
// the first run, exit) and the launcher messages that the core, the update engine, the tray
// and the running game send it. UI thread only; the framework deletes it with its window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "forms/asset_panel.h"
#include "forms/context_browser_host.h"
#include "forms/context_game_requests.h"
#include "forms/game_button.h"
#include "forms/main_browser_view.h"
#include "forms/news_tabs.h"
#include "forms/poster_pager.h"
#include "forms/predlc_panel.h"
#include "forms/tray_icon.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/tab_box.h"
#include "ui/window/window_impl_base.h"

class MainForm : public ui::WindowImplBase {
 public:
  // `applyFontFaces` sets the framework's font faces to the launcher's installed fonts again
  // when the language changes; it may be empty.
  explicit MainForm(std::function<void()> applyFontFaces)
      : applyFontFaces_(std::move(applyFontFaces)) {}

  // Makes the main window as the launcher starts it, centred and shown with the focus; null
  // when it could not be made (the form is gone then).
  static MainForm* Open(std::function<void()> applyFontFaces);

  std::wstring GetWindowClassName() const override { return L"Launcher"; }
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  ui::Control* CreateControl(const std::wstring& tagName) override;
  LRESULT OnClose(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
  LRESULT OnSysCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
  std::wstring GetSkinFolder() override { return L"main"; }
  std::wstring GetSkinFile() override { return L"skin.xml"; }

  // The close button and the system close.
  void RequestClose();
  // Hides to the tray or exits as the settings say, asking first on the first run.
  void AskCloseAction();
  void BindTitles();
  void RefreshTitles();
  // The posters and the news again from the context's lists.
  void FillPostersAndNews();
  // Posts the language switch when the settings window changed the language.
  void ApplyPendingLanguage();

  const TrayIcon* trayIcon() const { return trayIcon_.get(); }

  // The asset pages in tab_assets and the game button; nothing without either control.
  void BindAssetPanel();
  // The game button's caption, state and asset page from the update engine's state now.
  void UpdateGameButton();

 private:
  bool OnCloseButtonClick(ui::EventArgs* event);
  void OnCloseConfirmed(int result);
  void OnCloseOptionChosen(int index);
  // The handling of one launcher message; false for a message that is not one of them.
  bool HandleLauncherMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  void ShowMainWindow(WPARAM wParam, LPARAM lParam);
  void HideToTray();
  void ExitLauncher();
  void OnDownloadPaused(LPARAM lParam);
  // The download reports (2128-2130) go to the pre-download panel while it downloads, else
  // to the asset panel.
  void OnDownloadSpeed(WPARAM wParam, LPARAM lParam);
  void OnDownloadProgress(WPARAM wParam, LPARAM lParam);
  // Closes an open settings window as its cancel does.
  void CloseSettingsWindow();
  // The settings button: the settings window, modal over this one, when none is open.
  bool OpenSettings();

  // Borrowed from the window's tree; null when the skin lacks them.
  ui::Label* wndTitle_ = nullptr;
  ui::Label* textVersion_ = nullptr;
  ui::Label* textTitleMain_ = nullptr;
  ui::Label* textTitleSub_ = nullptr;
  ui::Button* btnClose_ = nullptr;
  ui::TabBox* tabAssets_ = nullptr;
  ui::Button* btnGame_ = nullptr;
  ui::TabBox* tabPredlc_ = nullptr;
  ui::Box* posterFrame_ = nullptr;

  const std::function<void()> applyFontFaces_;
  ContextGameRequests gameRequests_;
  AssetPanel assetPanel_;
  PreDlcPanel predlcPanel_;
  PosterPager posterPager_;
  NewsTabs newsTabs_;
  GameButton gameButton_{gameRequests_, assetPanel_};
  forms::ContextBrowserHost browserHost_;
  forms::MainBrowserView browserView_{browserHost_};
  std::unique_ptr<TrayIcon> trayIcon_;
  // The game button's text id before downloads were paused.
  std::wstring savedGameButtonTextId_;
  // Where no tray can show, hiding minimises instead; that is logged once.
  bool minimiseLogged_ = false;
};
