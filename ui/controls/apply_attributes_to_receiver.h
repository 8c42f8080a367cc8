// The handler bound to skin events that carry an attribute list for another control.
#pragma once

#include <string>

namespace ui {

class Control;

// Finds the receiver, below `control` for a name starting with "./" or ".\", else in the host
// window's name map, and applies the attribute list to it. A receiver that is not found
// changes nothing. Always true, so that the event goes on.
bool ApplyAttributesToReceiver(Control* control, const std::wstring& receiver,
                               const std::wstring& attributes);

}  // namespace ui
