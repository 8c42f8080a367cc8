#pragma once

#include <cstdint>
#include <string>

// Callbacks and message ids shared by the download manager and its callers.

// Reports the end of one file download (or of one of its chunks when that chunk failed).
// code 0: complete and verified; negative: failed, message says why. url is the relative
// path given to DownloadManager::DownloadFile.
using DownloadFinishedCallback = void (*)(int user, int code, std::string url, std::string message);
// Reports libcurl's average speed of one running transfer.
using DownloadProgressCallback = void (*)(int user, double bytesPerSecond);
// Reports the end of a blocking request: code 0 success, -1 no base URL or an exception in the
// last attempt, -2 failure of the last attempt. data holds length bytes followed by a NUL and is
// valid only during the call; error is empty on success.
using RequestDoneCallback = void (*)(int user, int code, std::string url, const char* data,
                                     int length, std::string error);

// Selects which speed-limit setting applies to the transfers.
enum DownloadMode { kDownloadModeGame = 0, kDownloadModePreDownload = 1 };

// LauncherMessage ids posted to the main window.
constexpr uint32_t kDownloadSpeedMessage = 2128;     // wParam remaining s, lParam bytes/s
constexpr uint32_t kDownloadProgressMessage = 2129;  // wParam total, lParam downloaded
constexpr uint32_t kDownloadPausedMessage = 2130;    // lParam 1 paused, 0 resumed
