// LauncherMessage ids that the update states post to the main window (the download manager's
// own are in download_types.h).
#pragma once

#include <cstdint>

constexpr uint32_t kShowMainWindowMessage = 2026;   // restore, show and raise the window
constexpr uint32_t kHideMainWindowMessage = 2027;   // hide to the tray
constexpr uint32_t kExitLauncherMessage = 2028;     // exit without asking
constexpr uint32_t kRefreshVersionMessage = 2126;   // version texts and the game button
constexpr uint32_t kCheckProgressMessage = 2127;    // lParam: percent of the check or apply
constexpr uint32_t kLanguageChangedMessage = 2225;  // titles and texts after a resource reload
constexpr uint32_t kReloadNewsMessage = 2226;       // posters, news tabs, browser view
constexpr uint32_t kGameButtonMessage = 2325;       // recompute the game button's text
constexpr uint32_t kPreDownloadPageMessage = 2326;  // wParam: pre-download panel page
constexpr uint32_t kPreDownloadTickMessage = 2425;  // the UI thread's half-second tick

// Pages of the pre-download panel (wParam of kPreDownloadPageMessage).
constexpr int64_t kPreDownloadPageNone = 0;
constexpr int64_t kPreDownloadPageOffer = 1;
constexpr int64_t kPreDownloadPageDownloading = 2;
constexpr int64_t kPreDownloadPageFinished = 3;
