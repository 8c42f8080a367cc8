// A control's colour names for its four states, filled for the current state with the same
// fallbacks and hot fade as its state images.
#pragma once

#include <map>
#include <string>

#include "platform/win_types.h"
#include "ui/render/control_state.h"

namespace ui {

class IRenderContext;
class IStateImageOwner;

class StateColorMap {
 public:
  void PaintStateColor(IRenderContext* context, const RECT& rect, ControlState state);

  IStateImageOwner* owner = nullptr;  // borrowed: the control that holds this
  std::map<ControlState, std::wstring> colors;
};

}  // namespace ui
