// The lookup of a control by name inside one subtree, for pages that share control names
// with other pages of the same window (the window's own lookup finds only the first).
#pragma once

#include <string>

#include "ui/controls/control.h"

// The first control named `name` in the subtree of `root`, `root` included, or null.
ui::Control* FindNamedControl(ui::Control& root, const std::wstring& name);
