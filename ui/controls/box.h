// The container of the control tree: its children, layout and the container overrides are
// added with the box's own part; the tree's nodes point to their box through this class.
#pragma once

#include "ui/controls/control.h"

namespace ui {

class Box : public Control {};

}  // namespace ui
