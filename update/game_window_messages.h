// Messages between the launcher and the game's windows.
#pragma once

#include "platform/win_types.h"

enum GameWindowMessage : UINT {
  kGameRegisterWindow = 2525,
  kGameAskPreDownloadStage = 2526,
  kGamePreDownloadStage = 2527,
  kGameAskPreDownloadProgress = 2528,
  kGamePreDownloadProgress = 2529,
  kGameAskPreDownloadSpeed = 2530,
  kGamePreDownloadSpeed = 2531,
};
