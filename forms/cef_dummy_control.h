// What the skin tag "CefControl" makes when the browser runtime did not start: a plain
// control that keeps the view's place empty.
#pragma once

#include "ui/controls/control.h"

namespace MainComponents {

class CefDummyControl : public ui::Control {};

}  // namespace MainComponents
