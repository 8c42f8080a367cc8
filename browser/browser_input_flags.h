// The runtime's event flags of the launcher's mouse and key messages, from the message's
// parameters and the keys the thread saw held. UI thread.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace comp {

uint32_t MouseModifiers(WPARAM wParam);
uint32_t KeyModifiers(WPARAM wParam, LPARAM lParam);

}  // namespace comp
