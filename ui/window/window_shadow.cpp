#include "ui/window/window_shadow.h"

#include "ui/window/dpi_scale.h"

namespace ui {

Shadow::Shadow() { DpiScale::GetInstance().ScaleRect(currentInset_); }

}  // namespace ui
