// A button's class change that keeps its size: the fixed sizes read back are already scaled for
// the screen, so they go back unscaled and the button does not grow at every change.
#pragma once

#include <string>

#include "ui/controls/button.h"

void RestyleButton(ui::Button& button, const std::wstring& className);
