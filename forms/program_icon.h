// The program's icon, icon resource 107 of the executable, for the main window and the tray.
#pragma once

#include "platform/windows.h"

// The icon at the size of two system metrics (SM_CXICON and SM_CYICON, say), shared: it is
// never destroyed. Null when the executable carries no such icon.
HICON LoadProgramIcon(int widthMetric, int heightMetric);
