// The Windows substitute layer: everything the system's code calls under Windows' names.
#pragma once

#include "platform/win_commctrl.h"
#include "platform/win_desktop.h"
#include "platform/win_error.h"
#include "platform/win_imm.h"
#include "platform/win_kernel.h"
#include "platform/win_keys.h"
#include "platform/win_menu.h"
#include "platform/win_message.h"
#include "platform/win_monitor.h"
#include "platform/win_process.h"
#include "platform/win_resource.h"
#include "platform/win_string.h"
#include "platform/win_time.h"
#include "platform/win_touch.h"
#include "platform/win_types.h"
#include "platform/win_window.h"
